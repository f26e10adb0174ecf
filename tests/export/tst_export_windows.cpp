/*
 * Drives the two export windows through their cards in a live window set, checking layout,
 * status-line hints, the questions asked, the files written and what is opened afterwards. Each
 * test function, and each data row, gets a fresh WindowSetFixture from init, which cleanup drops,
 * so archives and exports never carry over between cases. exportFromCard is the common path: it
 * arms a ModalAnswerer, presses the card's export command, and the answerer's callback runs the
 * test's own steps on the modal window before closing it. Answers scripts the yes or no replies
 * and keeps every message shown, while OpenRecorder's list is compared with the quoted path of the
 * export.
 */
#include "ExportTestSupport.h"
#include "support/WindowControls.h"

#include "app/WindowSet.h"
#include "export/ArchiveTableModel.h"
#include "export/ExpCorso.h"
#include "export/ExpTiratori.h"
#include "lessons/Corsi.h"
#include "members/MemberFiles.h"
#include "members/Tiratori.h"
#include "support/StatusLine.h"
#include "support/TestSeams.h"
#include "support/WindowSetFixture.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QtTest>

#include <functional>
#include <memory>

using namespace reports_test;

namespace {
// The first confirmation, asked before anything is written; the CR LF pairs are part of the
// compared text, so the recorded message must match it byte for byte.
const QString kExportQuestion = QStringLiteral(
    "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di schede presenti in "
    "archivio.\r\n\r\nSi vuole esportare i dati adesso?");
// Names the two files of the export: the HTML table and the typed workbook.
QString openQuestion(bool lessons)
{
    // The base name follows the card, and the question names it twice with both extensions, e.g.
    // for lessons "Archivio_Lezioni_Corso.xls e Archivio_Lezioni_Corso.xlsx".
    const QString name = lessons ? QStringLiteral("Archivio_Lezioni_Corso") : QStringLiteral("Archivio_Iscritti");
    return QStringLiteral("Le schede in archivio sono state esportate con successo nei file ") + name
           + QStringLiteral(".xls e ") + name + QStringLiteral(".xlsx.\r\n\r\nSi vuole aprire il file di Excel?");
}
// The plain message expected when either export file cannot be written; its line breaks are
// compared exactly as written here.
const QString kFailure = QStringLiteral(
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il file di Excel non sia già aperto.");

// Sends a synthetic mouse move two pixels inside the widget straight to it, so the hover handling
// that sets the status hint runs synchronously without moving the real cursor.
void moveOver(QWidget* widget)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// The parts both export windows have, whichever it is.
struct ExportWindow {
    // The export window itself, as handed to the modal answerer.
    QDialog* dialog;
    QTableView* grid;
    QLabel* panInfo;
    QAbstractButton* cmdEsporta;
    QAbstractButton* cmdEsci;
    // The grid's model, taken from the concrete window's records(), so tests can read and edit
    // rows without going through the view.
    ArchiveTableModel* records;

    // Finds the named children of a concrete window; the commands are looked up as tool buttons,
    // so a window built with another button type would not be found.
    template <typename Window>
    static ExportWindow of(Window* w)
    {
        return {w, ui<QTableView>(w, "grdRecords"), ui<QLabel>(w, "panInfo"), ui<QToolButton>(w, "cmdEsporta"), ui<QToolButton>(w, "cmdEsci"), w->records()};
    }
    // Chooses the concrete type at run time; anything that is not the lesson window is taken as
    // the member window.
    static ExportWindow of(QDialog* dialog)
    {
        if (auto* lessons = dynamic_cast<TfrmExpCorso*>(dialog))
            return of(lessons);
        return of(dynamic_cast<TfrmExpTiratori*>(dialog));
    }
};

// Answers the export's questions in turn, and records every message.
struct Answers : MessageRecorder {
    // Replies by position: the first message gets answers[0], the second answers[1], and anything
    // past the list gets true. Plain messages take a slot too, so in a retried export {true, true,
    // true, false} answers the question, the failure notice, the question again and then the open
    // question.
    explicit Answers(QList<bool> answers)
    {
        setMessageHandler([this, answers](MessageKind kind, const QString& text) {
            shown.append({kind, text});
            // The message has already been appended, so its position among all messages shown is
            // the size minus one.
            const qsizetype asked = shown.size() - 1;
            return asked < answers.size() ? answers[asked] : true;
        });
    }
};
}

class TestExportWindows : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowSetFixture> m_program;

    QString inFolder(const QString& name) const { return m_program->folder.path(name); }
    QString courseFile(const QString& course) const { return inFolder(course + QStringLiteral(".gym")); }
    // Only the HTML file's path; the typed workbook sits beside it under the same name with an
    // extra "x".
    QString exportFile(bool lessons) const
    {
        return inFolder(lessons ? QStringLiteral("Archivio_Lezioni_Corso.xls") : QStringLiteral("Archivio_Iscritti.xls"));
    }

    // Presses the export command of a card (on the course `course` for the
    // lesson card) and lets `operate` work the export window while it shows.
    // Returns how many windows the card opened; each is gone afterwards.
    int exportFromCard(bool lessons, const std::function<void(ExportWindow)>& operate,
                       const QString& course = QStringLiteral("Yoga base"))
    {
        // Counts how many windows the card opened; the QPointer becomes null once the window is
        // destroyed, which the return value uses.
        int opened = 0;
        QPointer<QDialog> window;
        ModalAnswerer answer([&](QDialog* dialog) {
            ++opened;
            window = dialog;
            // The checks run inside an immediately invoked lambda because a failing QCOMPARE or
            // QVERIFY returns from its enclosing function; this way the window is still closed and
            // its result returned, instead of the modal loop waiting for ever.
            [&] {
                QCOMPARE(dialog->objectName(), lessons ? QStringLiteral("frmExpCorso") : QStringLiteral("frmExpTiratori"));
                // The window must belong to the card that opened it.
                QCOMPARE(dialog->parentWidget(), lessons ? static_cast<QWidget*>(frmCorsi()) : frmTiratori());
                dialog->show();
                dialog->activateWindow();
                // Waits until the window is really active, so the synthetic mouse events and
                // clicks of `operate` reach it.
                QTRY_VERIFY(dialog->isActiveWindow());
                operate(ExportWindow::of(dialog));
            }();
            // Closing ends the modal run; the window's result is returned as what the card's exec
            // would have received.
            dialog->close();
            return dialog->result();
        });
        if (lessons) {
            // The lesson card takes its course file from lblFile, given here padded with a space
            // on each side, before the card is opened.
            ui<QLabel>(frmCorsi(), "lblFile")->setText(QStringLiteral(" ") + courseFile(course) + QStringLiteral(" "));
            // A card that cannot be opened makes the whole call report -1.
            if (!WindowSetFixture::open(frmCorsi()))
                return -1;
            ui<QToolButton>(frmCorsi(), "cmdExcel")->click();
        } else {
            if (!WindowSetFixture::open(frmTiratori()))
                return -1;
            ui<QToolButton>(frmTiratori(), "cmdEsporta")->click();
        }
        // -1 if the window outlived the card's command, otherwise the number opened, so a caller
        // comparing with 1 checks both that exactly one window opened and that it was destroyed.
        return window ? -1 : opened;
    }

    // Exports from a card, pressing the export command once.
    int exportOnce(bool lessons, const QString& course = QStringLiteral("Yoga base"))
    {
        return exportFromCard(
            lessons, [](ExportWindow w) { w.cmdEsporta->click(); }, course);
    }

private Q_SLOTS:
    // A new program per test function and per data row, with its own folder.
    void init() { m_program = std::make_unique<WindowSetFixture>(); }
    void cleanup() { m_program.reset(); }

    void windowsAsLaidOut_data()
    {
        QTest::addColumn<bool>("lessons");
        QTest::addColumn<QString>("title");
        // Each grid column: name, width and, for a read-only one, "RO".
        QTest::addColumn<QString>("columns");
        // Columns are listed in grid order, so the expected string also fixes the order of the
        // grid's columns.
        QTest::newRow("lessons") << true << " Esporta archivio lezioni in Microsoft Excel"
                                 << "colNum 60 RO, colTipo 250, colData 160 RO, colOraInizio 140, colOraFine 140 RO, "
                                    "colIstruttore 220, colTotale 140 RO, colLocation 250, colNote 350, colConfermata 140 RO";
        QTest::newRow("members") << false << " Esportazione archivio iscritti in Microsoft Excel"
                                 << "colNum 60 RO, colTiratore 250 RO, colDataNasc 150 RO, colCittadinanza 200 RO, "
                                    "colLuogoNasc 250, colIndirizzo 250, colCitta 220, colCAP 100, colNazione 200 RO, "
                                    "colCodFisc 180 RO, colGruppo 150, colProfessione 150 RO, colStudio 180 RO, "
                                    "colEnte 300 RO, colEmail 220, colTelCasa 180 RO, colTelCel 180, colTessera 200 RO, "
                                    "colQuota 150, colInizioTes 150, colFineTes 150, colArmi 250, colPorto 250, "
                                    "colInizioPor 150, colFinePor 300, colNote 350";
    }
    // The windows are built directly, never shown, and owned by the unique_ptr so they are deleted
    // before the fixture.
    void windowsAsLaidOut()
    {
        QFETCH(bool, lessons);
        QFETCH(QString, title);
        QFETCH(QString, columns);
        std::unique_ptr<QDialog> dialog;
        if (lessons)
            dialog = std::make_unique<TfrmExpCorso>(frmCorsi());
        else
            dialog = std::make_unique<TfrmExpTiratori>(frmTiratori());
        const ExportWindow w = ExportWindow::of(dialog.get());
        QCOMPARE(dialog->windowTitle(), title);
        QCOMPARE(dialog->size(), QSize(862, 560));
        // Equal minimum and maximum sizes mean the window cannot be resized.
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
        // With no close button the window can only be left through its commands.
        QVERIFY(!dialog->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QCOMPARE(dialog->findChild<QWidget*>(QStringLiteral("panContainer"))->size(), QSize(837, 533));
        QCOMPARE(w.grid->geometry(), QRect(8, 80, 821, 409));
        QCOMPARE(w.panInfo->text(), QStringLiteral("Esportazione archivio in Microsoft Excel."));
        for (const char* command : {"cmdEsporta", "cmdGuida", "cmdEsci"})
            QCOMPARE(dialog->findChild<QWidget*>(QLatin1String(command))->cursor().shape(), Qt::PointingHandCursor);

        // Before anything is loaded: ten empty rows, 21 pixels high, alternating.
        QCOMPARE(w.records->rowCount(), 10);
        QCOMPARE(w.grid->rowHeight(0), 21);
        QVERIFY(w.grid->alternatingRowColors());
        QStringList shown;
        // Rebuilds the columns string from the live model and grid: for each grid column the entry
        // whose name columnNamed maps to that column gives the name, editability is read from row
        // 0 and the width from the view. A column no entry maps to yields an empty name and the
        // comparison fails.
        for (int column = 0; column < w.records->columnCount(); ++column) {
            const bool readOnly = !(w.records->flags(w.records->index(0, column)) & Qt::ItemIsEditable);
            QString name;
            for (const QString& candidate : columns.split(QStringLiteral(", "))) {
                if (w.records->columnNamed(candidate.section(QLatin1Char(' '), 0, 0)) == column)
                    name = candidate.section(QLatin1Char(' '), 0, 0);
            }
            shown.append(name + QStringLiteral(" %1").arg(w.grid->columnWidth(column))
                         + (readOnly ? QStringLiteral(" RO") : QString()));
        }
        QCOMPARE(shown.join(QStringLiteral(", ")), columns);
        // The row-number column is headed "N.".
        QCOMPARE(w.records->headerData(0, Qt::Horizontal).toString(), QStringLiteral("N."));
        // The header shows the same model as the grid, so its labels come from headerData.
        QCOMPARE(w.grid->horizontalHeader()->model(), w.records);
    }

    void statusHints_data()
    {
        QTest::addColumn<bool>("lessons");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("hint");
        // Three rows for each window: its export, help and exit commands.
        for (bool lessons : {true, false}) {
            const char* window = lessons ? "lessons " : "members ";
            QTest::addRow("%sexport", window) << lessons << "cmdEsporta"
                                              << "Esporta l'archivio in formato Microsoft Excel.";
            QTest::addRow("%shelp", window) << lessons << "cmdGuida"
                                            << "Visualizza la pagina della guida sensibile al contesto.";
            QTest::addRow("%sexit", window) << lessons << "cmdEsci"
                                            << "Esci da questo ambiente di lavoro.";
        }
    }
    void statusHints()
    {
        QFETCH(bool, lessons);
        QFETCH(QString, control);
        QFETCH(QString, hint);
        exportFromCard(lessons, [&](ExportWindow w) {
            QWidget* command = w.dialog->findChild<QWidget*>(control);
            // Surfaces around the commands; moving over any of them must clear the hint.
            QWidget* backgrounds[] = {w.dialog, w.dialog->findChild<QWidget*>(QStringLiteral("panContainer")),
                                      w.grid->viewport(), w.dialog->findChild<QWidget*>(QStringLiteral("shpInfo")),
                                      w.dialog->findChild<QWidget*>(QStringLiteral("shpSfondo"))};
            // Each background is checked right after a command has set the hint, so it must clear
            // a hint that is really there rather than one already empty.
            for (QWidget* background : backgrounds) {
                moveOver(command);
                QCOMPARE(w.panInfo->text(), hint);
                moveOver(background);
                QCOMPARE(w.panInfo->text(), QString());
            }
            moveOver(command);
            // Leaves the hint set and hands the status line to checkStatusLineHolds.
            checkStatusLineHolds(w.panInfo, hint);
        });
    }

    void exportFromTheCard_data()
    {
        QTest::addColumn<bool>("lessons");
        QTest::addColumn<QString>("expected");
        // The expected files are hand-written fixtures compared byte for byte.
        QTest::newRow("a course of one lesson") << true << "corso_una_lezione.xls";
        QTest::newRow("an empty member archive") << false << "iscritti_vuoto.xls";
    }
    void exportFromTheCard()
    {
        QFETCH(bool, lessons);
        QFETCH(QString, expected);
        // Only the lesson case gets a course file; the member archive is left missing, and the
        // export creates it empty.
        if (lessons)
            writeRecords(courseFile(QStringLiteral("Yoga base")), {fixtureLesson().toBytes()});
        // Yes to exporting and yes to opening the file.
        Answers messages({true, true});
        OpenRecorder opened;
        // Read before the export, to see what the grid held when it was pressed.
        int rows = 0;
        const int windows = exportFromCard(lessons, [&](ExportWindow w) {
            rows = w.records->rowCount();
            w.cmdEsporta->click();
            // The window stays open after the export.
            QVERIFY(w.dialog->isVisible());
        });
        QCOMPARE(windows, 1);
        // One lesson gives one row; the missing member archive gives the ten empty rows.
        QCOMPARE(rows, lessons ? 1 : 10);
        QCOMPARE(messages.shown.size(), 2);
        QCOMPARE(messages.shown[0], qMakePair(MessageKind::Confirmation, kExportQuestion));
        QCOMPARE(messages.shown[1], qMakePair(MessageKind::Confirmation, openQuestion(lessons)));
        QCOMPARE(fileBytes(exportFile(lessons)), fixture(qPrintable(expected)));
        // The typed workbook beside it, a ZIP package (tst_workbook_export reads it).
        QVERIFY(fileBytes(exportFile(lessons) + QLatin1Char('x')).startsWith("PK\x03\x04"));
        // The opened path is the HTML file, in native separators and wrapped in double quotes.
        const QString quoted = QLatin1Char('"') + QDir::toNativeSeparators(exportFile(lessons)) + QLatin1Char('"');
        QCOMPARE(opened.opened, QStringList{quoted});
        // The member archive that was missing now exists, empty.
        if (!lessons)
            QCOMPARE(QFileInfo(memberArchivePath()).size(), 0);
    }

    void answersToTheQuestions_data()
    {
        QTest::addColumn<bool>("exportNow");
        QTest::addColumn<bool>("openIt");
        // Refusing the export, or exporting and then refusing to open the file.
        QTest::newRow("No to exporting") << false << true;
        QTest::newRow("No to opening") << true << false;
    }
    void answersToTheQuestions()
    {
        QFETCH(bool, exportNow);
        QFETCH(bool, openIt);
        writeRecords(memberArchivePath(), {fixtureMember().toBytes()});
        // An earlier export is placed first, so refusing must leave it as it was.
        writeRecords(exportFile(false), {QByteArray("earlier export")});
        Answers messages({exportNow, openIt});
        OpenRecorder opened;
        QCOMPARE(exportOnce(false), 1);
        // Refusing the first question ends the export before the second is asked.
        QCOMPARE(messages.shown.size(), exportNow ? 2 : 1);
        QCOMPARE(fileBytes(exportFile(false)),
                 exportNow ? fixture("iscritti_uno.xls") : QByteArray("earlier export"));
        // Nothing is opened in either case: no open question is reached in the first, and it is
        // refused in the second.
        QCOMPARE(opened.opened, QStringList());
    }

    void aTypedCellIsExportedAsTyped()
    {
        writeRecords(courseFile(QStringLiteral("Yoga base")), {fixtureLesson().toBytes()});
        const QByteArray archive = fileBytes(courseFile(QStringLiteral("Yoga base")));
        Answers messages({true, false});
        exportFromCard(true, [&](ExportWindow w) {
            const auto doubleClick = [&](const char* column) {
                const QModelIndex cell = w.records->index(0, w.records->columnNamed(QLatin1String(column)));
                const QPoint at = w.grid->visualRect(cell).center();
                // The single click makes the cell current before the double click that opens its
                // editor.
                QTest::mouseClick(w.grid->viewport(), Qt::LeftButton, {}, at);
                QTest::mouseDClick(w.grid->viewport(), Qt::LeftButton, {}, at);
            };
            // The editor is found as a line edit among the viewport's children; null while no cell
            // is being edited.
            const auto editor = [&] { return w.grid->viewport()->findChild<QLineEdit*>(); };
            // A read-only column opens no editor.
            doubleClick("colData");
            QVERIFY(!editor());
            doubleClick("colTipo");
            QVERIFY(editor());
            QCOMPARE(editor()->text(), QStringLiteral("Ginnastica dolce"));
            // The exported cell reads "Pilates &amp; Yoga", so the typed text replaced the one
            // shown and its trailing blank is trimmed on export.
            QTest::keyClicks(editor(), QStringLiteral("Pilates & Yoga "));
            // Exported while the cell is still being edited.
            w.cmdEsporta->click();
        });
        const QByteArray rows = bodyRows(fileBytes(exportFile(true)));
        // The row starts with the type cell, so the row-number column is not written to the file,
        // and the typed edit is committed before the export reads the table.
        QVERIFY2(rows.startsWith(QByteArray("<tr>" + cell("Pilates &amp; Yoga") + cell("12/03/2026"))), rows.constData());
        // Edits reach only the export: the course file keeps its bytes.
        QCOMPARE(fileBytes(courseFile(QStringLiteral("Yoga base"))), archive);
    }

    void aFailedExportShowsTheMessageAndCanBeRetried()
    {
        writeRecords(courseFile(QStringLiteral("Yoga base")), {fixtureLesson().toBytes()});
        // Something that cannot be replaced stands where the export goes.
        QVERIFY(QDir(m_program->folder.dir.path()).mkdir(QStringLiteral("Archivio_Lezioni_Corso.xls")));
        // Yes to the export, the failure notice takes the second reply, yes to the retried export,
        // no to opening.
        Answers messages({true, true, true, false});
        exportFromCard(true, [&](ExportWindow w) {
            w.cmdEsporta->click();
            QCOMPARE(messages.shown.size(), 2);
            QCOMPARE(messages.shown[1], qMakePair(MessageKind::Plain, kFailure));
            QVERIFY(w.dialog->isVisible());
            // Removing the directory lets the second press of the same window succeed.
            QVERIFY(QDir(m_program->folder.dir.path()).rmdir(QStringLiteral("Archivio_Lezioni_Corso.xls")));
            w.cmdEsporta->click();
        });
        QCOMPARE(messages.shown.size(), 4);
        QCOMPARE(messages.shown[3], qMakePair(MessageKind::Confirmation, openQuestion(true)));
        QCOMPARE(fileBytes(exportFile(true)), fixture("corso_una_lezione.xls"));
        // Only the two export files end up in the folder.
        QCOMPARE(QDir(m_program->folder.dir.path()).entryList({QStringLiteral("*.xls*")}),
                 (QStringList{QStringLiteral("Archivio_Lezioni_Corso.xls"), QStringLiteral("Archivio_Lezioni_Corso.xlsx")}));
    }

    void aWorkbookThatCannotBeWrittenShowsTheFailure()
    {
        writeRecords(courseFile(QStringLiteral("Yoga base")), {fixtureLesson().toBytes()});
        // Something that cannot be replaced stands where the workbook goes.
        QVERIFY(QDir(m_program->folder.dir.path()).mkdir(QStringLiteral("Archivio_Lezioni_Corso.xlsx")));
        Answers messages({true, true});
        OpenRecorder opened;
        // The window stays open after the failure, and nothing is offered for opening.
        QCOMPARE(exportFromCard(true, [&](ExportWindow w) {
                     w.cmdEsporta->click();
                     QVERIFY(w.dialog->isVisible());
                 }),
                 1);
        QCOMPARE(messages.shown.size(), 2);
        QCOMPARE(messages.shown[1], qMakePair(MessageKind::Plain, kFailure));
        QVERIFY(QFileInfo(inFolder(QStringLiteral("Archivio_Lezioni_Corso.xlsx"))).isDir());
        QCOMPARE(opened.opened, QStringList());
    }

    void anArchiveTooLargeForTheGridIsNotExported()
    {
        // So many members that a grid cannot number them: the export says it
        // failed instead of writing some of them and calling it a success.
        constexpr qint64 Records = (qint64(1) << 32) + 3;
        {
            QFile sparse(memberArchivePath());
            QVERIFY(sparse.open(QIODevice::WriteOnly));
            // The sparse file only needs the file system to accept the size; where it does not,
            // the case is skipped rather than failed.
            if (!sparse.resize(Records * TSchedaIscritto::Size))
                QSKIP("The file system cannot hold a sparse file this large");
        }
        writeRecords(exportFile(false), {QByteArray("earlier export")});
        Answers messages({true, true});
        OpenRecorder opened;
        int rows = 0;
        QCOMPARE(exportFromCard(false, [&](ExportWindow w) {
                     rows = w.records->rowCount();
                     w.cmdEsporta->click();
                     QVERIFY(w.dialog->isVisible());
                 }),
                 1);
        // Removed at once so the large sparse file does not outlive the test.
        QFile::remove(memberArchivePath());
        // The grid holds none of the records, only its ten empty rows.
        QCOMPARE(rows, 10);
        QCOMPARE(messages.shown.size(), 2);
        QCOMPARE(messages.shown[0], qMakePair(MessageKind::Confirmation, kExportQuestion));
        QCOMPARE(messages.shown[1], qMakePair(MessageKind::Plain, kFailure));
        // The earlier export is left untouched by the refused export.
        QCOMPARE(fileBytes(exportFile(false)), QByteArray("earlier export"));
        QCOMPARE(opened.opened, QStringList());
    }

    void aSecondCourseReplacesTheExport()
    {
        // A copy of the fixture lesson with another type, so its rows are told apart from the
        // first course's.
        TSchedaLezione other = fixtureLesson();
        other.Tipo = QStringLiteral("Acquagym");
        writeRecords(courseFile(QStringLiteral("Yoga base")), {fixtureLesson().toBytes()});
        writeRecords(courseFile(QStringLiteral("Nuoto")), {other.toBytes(), other.toBytes()});
        // Yes then no for each of the two exports.
        Answers messages({true, false, true, false});
        QCOMPARE(exportOnce(true, QStringLiteral("Yoga base")), 1);
        QCOMPARE(fileBytes(exportFile(true)), fixture("corso_una_lezione.xls"));
        QCOMPARE(exportOnce(true, QStringLiteral("Nuoto")), 1);
        const QByteArray rows = bodyRows(fileBytes(exportFile(true)));
        // The second export replaces the first: only the two rows of the second course remain and
        // none of the first.
        QCOMPARE(rows.count("<tr>"), 2);
        QVERIFY(rows.startsWith(QByteArray("<tr>" + cell("Acquagym"))));
        QVERIFY(!rows.contains("Ginnastica"));
    }

    void exitClosesTheWindow()
    {
        // Exit hides the window and ends it as rejected; the card then destroys it, as the return
        // of 1 checks.
        QCOMPARE(exportFromCard(false, [](ExportWindow w) {
                     w.cmdEsci->click();
                     QVERIFY(!w.dialog->isVisible());
                     QCOMPARE(w.dialog->result(), int(QDialog::Rejected));
                 }),
                 1);
    }
};

// A full application object, since the tests show widgets.
QTEST_MAIN(TestExportWindows)
#include "tst_export_windows.moc"
