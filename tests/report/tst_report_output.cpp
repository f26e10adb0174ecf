/*
 * Tests the output side of reports: the preview window, printing with its progress window, a
 * failing print and the pages and copies chosen in the print dialog. PrintAnswer is given the PDF
 * path whose pages are read back, and records the names of the documents printed. ModalAnswerer
 * hands each modal dialog to a callback that drives it and returns its result, and MessageRecorder
 * collects the messages shown. Printed pages are told apart by their first list line.
 */
#include "lists/ListReport.h"
#include "report/ReportOutput.h"
#include "report/ReportPreview.h"
#include "support/FixedClock.h"
#include "support/PdfText.h"
#include "support/TestSeams.h"

#include <QAction>
#include <QApplication>
#include <QPageRanges>
#include <QPrintPreviewWidget>
#include <QProgressDialog>
#include <QTimer>
#include <QtTest>

namespace {

// Lines are numbered without padding, so with 53 lines on the first page and 56 on each further
// one, pages begin at Riga1, Riga54, Riga110 and so on.
PreparedReport listOf(int lines)
{
    QStringList all;
    for (int i = 1; i <= lines; ++i)
        all.append(QStringLiteral("Riga%1").arg(i));
    return prepareReport(prepareListReport(QStringLiteral("Riepilogo dati"), QStringLiteral("Riepilogo"), all));
}

// The first list line of each printed page, which names the page.
QStringList firstLines(const QString& pdf)
{
    QStringList first;
    for (const PdfPage& page : readPdfPages(pdf)) {
        for (const PdfWord& word : page.words) {
            // Only the first matching word counts per page, so a page without list lines adds
            // nothing and the result can be shorter than the page count.
            if (word.text.startsWith(QLatin1String("Riga"))) {
                first.append(word.text);
                break;
            }
        }
    }
    return first;
}

QProgressDialog* progressWindow()
{
    // Looks at top-level windows only and returns the first progress dialog found, or null.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* progress = qobject_cast<QProgressDialog*>(top))
            return progress;
    }
    return nullptr;
}

void trigger(QWidget* window, const char* action)
{
    // The action is found by object name; a name that matches nothing is silently ignored, so only
    // the later checks catch a renamed action.
    if (QAction* found = window->findChild<QAction*>(QLatin1String(action)))
        found->trigger();
}

}  // namespace

class TestReportOutput : public QObject {
    Q_OBJECT

    FixedClock m_clock{QDateTime(QDate(2025, 6, 15), QTime(9, 0))};
    TempProgramFolder m_folder;

private Q_SLOTS:
    void previewOpensAtFullSizeAndPrints()
    {
        // 120 lines make three pages: 53, 56 and 11 lines.
        const PreparedReport pages = listOf(120);
        const QString pdf = m_folder.path(QStringLiteral("anteprima.pdf"));
        PrintAnswer printer(pdf);
        // Each default is the opposite of the expected outcome, so a callback that never runs or
        // stops early fails the checks.
        struct Seen {
            bool shown = false;
            QPrintPreviewWidget::ZoomMode mode = QPrintPreviewWidget::FitToWidth;
            double zoom = 0;
            int pages = 0;
            double zoomedIn = 0;
            bool fullScreen = false;
            bool fullScreenAgain = true;
            bool visibleAfterClose = true;
        } seen;
        ModalAnswerer answer([&](QDialog* dialog) {
            auto* preview = dynamic_cast<TReportPreview*>(dialog);
            // Any dialog other than the preview is rejected without being recorded.
            if (!preview)
                return int(QDialog::Rejected);
            seen.shown = true;
            preview->show();
            seen.mode = preview->view()->zoomMode();
            seen.zoom = preview->view()->zoomFactor();
            seen.pages = preview->view()->pageCount();
            trigger(preview, "actZoomPiu");
            seen.zoomedIn = preview->view()->zoomFactor();
            // Triggered twice: the first turns full screen on and the second must turn it off
            // again.
            trigger(preview, "actSchermoIntero");
            seen.fullScreen = preview->windowState() & Qt::WindowFullScreen;
            trigger(preview, "actSchermoIntero");
            seen.fullScreenAgain = preview->windowState() & Qt::WindowFullScreen;
            // Printing from the preview must produce one document, named with the first argument
            // given to prepareListReport.
            trigger(preview, "actStampa");
            trigger(preview, "actChiudi");
            seen.visibleAfterClose = preview->isVisible();
            return int(QDialog::Rejected);
        });
        // The third argument is the warning text for a failed print; here nothing should fail.
        previewReport(pages, nullptr, QStringLiteral("stampa non riuscita"));
        QVERIFY(seen.shown);
        QCOMPARE(seen.mode, QPrintPreviewWidget::CustomZoom);
        QCOMPARE(seen.zoom, 1.0);
        QCOMPARE(seen.pages, 3);
        QVERIFY(seen.zoomedIn > 1.0);
        QVERIFY(seen.fullScreen);
        QVERIFY(!seen.fullScreenAgain);
        QVERIFY(!seen.visibleAfterClose);
        QCOMPARE(printer.documents, QStringList{QStringLiteral("Riepilogo dati")});
        QCOMPARE(readPdfPages(pdf).size(), 3);
    }

    // "Annulla" in the progress window of a long print drops the job; the
    // file chosen keeps what it held.
    void progressWindowCancelsTheJob()
    {
        const QString pdf = m_folder.path(QStringLiteral("lunga.pdf"));
        {
            // Known bytes in the target show afterwards whether the cancelled job touched the
            // file.
            QFile old(pdf);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("stampa precedente");
        }
        PrintAnswer printer(pdf);
        QWidget parent;
        bool cancelled = false;
        // A zero-time single shot runs when the event loop turns inside printReport; it cancels
        // only a progress dialog with this object name and label, otherwise cancelled stays false
        // and the test fails.
        QTimer::singleShot(0, &parent, [&] {
            auto* progress = parent.findChild<QProgressDialog*>(QStringLiteral("StampaInCorso"));
            if (!progress || progress->labelText() != QStringLiteral("Stampa in corso..."))
                return;
            progress->cancel();
            cancelled = true;
        });
        // 3000 lines make a long job: 53 lines, then 53 pages of up to 56, for 54 pages.
        QCOMPARE(printReport(listOf(3000), &parent), PrintOutcome::Cancelled);
        QVERIFY(cancelled);
        QFile old(pdf);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("stampa precedente"));
    }
    // A print from the preview that fails says so with the preview's print
    // warning; the preview stays open and the program goes on.
    void previewPrintFailureWarnsAndKeepsThePreview()
    {
        MessageRecorder messages;
        // The folders in this path do not exist, so writing the PDF fails.
        PrintAnswer printer(m_folder.path(QStringLiteral("nessuna/cartella/anteprima.pdf")));
        bool openAfterFailure = false;
        ModalAnswerer answer([&](QDialog* dialog) {
            dialog->show();
            trigger(dialog, "actStampa");
            // Read after the failed print, this shows the failure did not close the preview.
            openAfterFailure = dialog->isVisible();
            dialog->close();
            return int(QDialog::Rejected);
        });
        // The warning must carry exactly this text, as checked below.
        previewReport(listOf(10), nullptr, QStringLiteral("La stampa non è andata a buon fine."));
        QCOMPARE(printer.documents.size(), 1);
        QVERIFY(openAfterFailure);
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.lastKind(), MessageKind::Warning);
        QCOMPARE(messages.lastText(), QStringLiteral("La stampa non è andata a buon fine."));
    }

    // The progress window of a long print does not exist while the print
    // dialog is open (it would take the dialog's input and, pressed, cancel
    // the job before anything prints); it shows while the pages are drawn,
    // wide enough for its title.
    void progressWindowOnlyWhilePagesAreDrawn()
    {
        const QString pdf = m_folder.path(QStringLiteral("progresso.pdf"));
        PrintAnswer printer(pdf);
        bool existedWhileDialogOpen = true;
        // whileOpen runs while the print dialog is open; no progress dialog may exist at that
        // moment.
        printer.whileOpen = [&] { existedWhileDialogOpen = progressWindow() != nullptr; };
        QWidget parent;
        bool seenWhileDrawing = false;
        int widthForTitle = 0;
        int width = 0;
        // Runs only once drawing has started, after the print dialog is answered; it records the
        // title's text width and the dialog's minimum width.
        QTimer::singleShot(0, &parent, [&] {
            if (QProgressDialog* progress = progressWindow()) {
                seenWhileDrawing = true;
                widthForTitle = progress->fontMetrics().horizontalAdvance(progress->windowTitle());
                width = progress->minimumWidth();
            }
        });
        QCOMPARE(printReport(listOf(1200), &parent), PrintOutcome::Printed);
        QVERIFY(!existedWhileDialogOpen);
        QVERIFY(seenWhileDrawing);
        // The minimum width must exceed the title text by at least 100 pixels; on failure the
        // message shows both numbers.
        QVERIFY2(width >= widthForTitle + 100, qPrintable(QStringLiteral("%1 for %2").arg(width).arg(widthForTitle)));
        // Once printReport returns, the progress window must be gone.
        QVERIFY(!progressWindow());
        // 1200 lines: 53 on the first page and 1147 over 56-line pages, 21 more, so 22 pages.
        QCOMPARE(readPdfPages(pdf).size(), 22);
    }

    // The pages and copies chosen in the print dialog are what is printed.
    void printHonoursPagesAndCopies_data()
    {
        QTest::addColumn<QString>("pages");
        QTest::addColumn<int>("copies");
        QTest::addColumn<bool>("collate");
        QTest::addColumn<QList<int>>("sheets");
        // Empty range text stands for every page.
        QTest::newRow("every page") << "" << 1 << true << QList<int>{1, 2, 3, 4};
        QTest::newRow("page 2 to 2") << "2-2" << 1 << true << QList<int>{2};
        QTest::newRow("pages 1 and 3 to 4") << "1,3-4" << 1 << true << QList<int>{1, 3, 4};
        // Collated copies repeat the chosen run; uncollated ones repeat each page before the next.
        QTest::newRow("two copies collated") << "2-3" << 2 << true << QList<int>{2, 3, 2, 3};
        QTest::newRow("two copies not collated") << "2-3" << 2 << false << QList<int>{2, 2, 3, 3};
        QTest::newRow("three copies of all") << "" << 3 << true << QList<int>{1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4};
    }
    void printHonoursPagesAndCopies()
    {
        QFETCH(QString, pages);
        QFETCH(int, copies);
        QFETCH(bool, collate);
        QFETCH(QList<int>, sheets);
        const PreparedReport report = listOf(200);
        QCOMPARE(report.pages.size(), 4);
        const QString every = m_folder.path(QStringLiteral("tutte.pdf"));
        {
            PrintAnswer printer(every);
            QCOMPARE(printReport(report, nullptr), PrintOutcome::Printed);
        }
        const QStringList pageNames = firstLines(every);
        QCOMPARE(pageNames.size(), 4);

        const QString chosen = m_folder.path(QStringLiteral("scelte.pdf"));
        PrintAnswer printer(chosen, PageSelection{QPageRanges::fromString(pages), copies, collate});
        QCOMPARE(printReport(report, nullptr), PrintOutcome::Printed);
        QStringList expected;
        // Maps sheet numbers to first lines; for "2-3" with two collated copies, the expected
        // lines are Riga54, Riga110, Riga54, Riga110.
        for (int sheet : sheets)
            expected.append(pageNames.at(sheet - 1));
        QCOMPARE(firstLines(chosen), expected);
    }
};

QTEST_MAIN(TestReportOutput)
#include "tst_report_output.moc"
