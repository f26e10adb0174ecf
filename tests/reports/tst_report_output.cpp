/*
 * Tests the preview window and cancelling a long print. previewReport opens a TReportPreview whose
 * zoom, full-screen, print and close actions are driven from the modal-dialog callback, and
 * printReport is cancelled through its progress window from a timer. Output goes to the PDF path
 * given to PrintAnswer and is read back to count pages.
 */
#include "reports/ListReport.h"
#include "reports/ReportOutput.h"
#include "reports/ReportPreview.h"
#include "support/FixedClock.h"
#include "support/PdfText.h"
#include "support/TestSeams.h"

#include <QAction>
#include <QPrintPreviewWidget>
#include <QProgressDialog>
#include <QTimer>
#include <QtTest>

namespace {

// Unpadded numbered lines; 120 of them fill three pages.
PreparedReport listOf(int lines)
{
    QStringList all;
    for (int i = 1; i <= lines; ++i)
        all.append(QStringLiteral("Riga%1").arg(i));
    return prepareReport(prepareListReport(QStringLiteral("Riepilogo dati"), QStringLiteral("Riepilogo"), all));
}

void trigger(QWidget* window, const char* action)
{
    // Actions are found by object name; an unknown name does nothing, so only the later checks
    // reveal it.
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
        const PreparedReport pages = listOf(120);
        const QString pdf = m_folder.path(QStringLiteral("anteprima.pdf"));
        PrintAnswer printer(pdf);
        // Defaults are set opposite to the expected outcomes, so checks fail if the callback never
        // reaches a step.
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
            // Any dialog other than the preview is rejected without being recorded.
            auto* preview = dynamic_cast<TReportPreview*>(dialog);
            if (!preview)
                return int(QDialog::Rejected);
            seen.shown = true;
            preview->show();
            seen.mode = preview->view()->zoomMode();
            seen.zoom = preview->view()->zoomFactor();
            seen.pages = preview->view()->pageCount();
            trigger(preview, "actZoomPiu");
            seen.zoomedIn = preview->view()->zoomFactor();
            trigger(preview, "actSchermoIntero");
            seen.fullScreen = preview->windowState() & Qt::WindowFullScreen;
            // The second toggle must leave full screen again.
            trigger(preview, "actSchermoIntero");
            seen.fullScreenAgain = preview->windowState() & Qt::WindowFullScreen;
            // Printing from the preview must give one document, named with the first argument
            // given to prepareListReport.
            trigger(preview, "actStampa");
            trigger(preview, "actChiudi");
            seen.visibleAfterClose = preview->isVisible();
            return int(QDialog::Rejected);
        });
        previewReport(pages, nullptr);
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
            QFile old(pdf);
            // Known bytes in the target show whether the cancelled job touched it.
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("stampa precedente");
        }
        PrintAnswer printer(pdf);
        QWidget parent;
        bool cancelled = false;
        // Runs when the event loop turns inside printReport; only a progress dialog with this name
        // and label is cancelled, otherwise cancelled stays false and the test fails.
        QTimer::singleShot(0, &parent, [&] {
            auto* progress = parent.findChild<QProgressDialog*>(QStringLiteral("StampaInCorso"));
            if (!progress || progress->labelText() != QStringLiteral("Stampa in corso..."))
                return;
            progress->cancel();
            cancelled = true;
        });
        // 3000 lines make a long job of 54 pages.
        QCOMPARE(printReport(listOf(3000), &parent), PrintOutcome::Cancelled);
        QVERIFY(cancelled);
        QFile old(pdf);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("stampa precedente"));
    }
};

QTEST_MAIN(TestReportOutput)
#include "tst_report_output.moc"
