/*
 * Prints the lesson card as the user does and reads the resulting PDF back word by word, checking
 * where each value lands and what it says. Each test starts from a new program fixture dated
 * kToday, with five lessons written to "Yoga base.gym" and the first course window open and
 * active. Tests then move to a card, type into its fields and print, so what is printed is what
 * the screen shows, saved or not. One test fills the report directly, without the window, to check
 * the trimming rules. The shared card-print checks, given the names in kLessonCard, cover
 * cancelled, failed, copied and previewed prints.
 */
#include "LessonTestSupport.h"

#include "app/Avvio.h"
#include "app/WindowSet.h"
#include "courses/ApriCatalogo.h"
#include "lessons/AnteprimaLezione.h"
#include "lessons/Corsi.h"
#include "lessons/LessonCardReport.h"
#include "lessons/StampaLezione.h"
#include "shell/Screens.h"
#include "storage/SchedaLezione.h"
#include "support/CardPrintWindows.h"
#include "support/CourseRoad.h"
#include "support/PdfText.h"
#include "support/TestSeams.h"
#include "support/WindowControls.h"
#include "support/WindowSetFixture.h"

#include <QFile>
#include <QtTest>

#include <memory>

namespace {
// The window names, print title, print window size, report name and failure message that the
// shared card-print checks look for; the message must match the program's text exactly.
const CardPrintNames kLessonCard{
    QStringLiteral("frmAnteprimaLezione"),
    QStringLiteral("frmStampaLezione"),
    QStringLiteral("Stampa scheda"),
    QSize(362, 287),
    QStringLiteral("Scheda Lezione"),
    QStringLiteral("Attenzione: la stampa non è andata a buon fine.\n\r\n\r"
                   "Accertarsi che la stampante sia configurata correttamente."),
};
// A fixed date for the fixture, so every run sees the same day.
const QDate kToday(2026, 5, 20);

// Lesson k with its type, place and note printed as one word each, so that
// a page search finds them whole.
TSchedaLezione lessonNumber(int k)
{
    TSchedaLezione lesson = lessons_test::lessonNumber(k);
    lesson.Tipo = QStringLiteral("Lezione%1").arg(k);
    lesson.Location = QStringLiteral("Sala%1").arg(k);
    lesson.Note = QStringLiteral("Nota%1").arg(k);
    return lesson;
}

// The words printed on the same line as `word`, to its right.
QStringList wordsRightOf(const PdfPage& page, const PdfWord& word)
{
    // Two words are on the same line when their vertical centres differ by less than 1, and a word
    // counts only if it starts past the given word's right edge. For the label "n." on card 5 this
    // gives {"5"}.
    QStringList right;
    for (const PdfWord& w : page.words) {
        if (qAbs(w.box.center().y() - word.box.center().y()) < 1 && w.box.left() > word.box.right())
            right.append(w.text);
    }
    return right;
}
}

// Each test gets its own fixture and window from init, so no card or file change carries over into
// the next test.
class TestLessonCardPrint : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowSetFixture> m_program;
    // Set by init for each test; the tests click and type into this window before printing.
    TfrmCorsi* w = nullptr;

    QString courseFile() const { return m_program->folder.path(QStringLiteral("Yoga base.gym")); }
    QString pdfPath() const { return m_program->folder.path(QStringLiteral("scheda.pdf")); }

    // Returns empty if the file cannot be opened; it is used to show that a print leaves the
    // course file byte for byte as it was.
    QByteArray courseBytes() const
    {
        QFile file(courseFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Prints the card on screen through its print window, as the user does,
    // and reads the printed pages back.
    QList<PdfPage> printCard() { return ::printCard(w, pdfPath()); }

    // The one page of a print, or an empty page after a failed check.
    PdfPage printOnePage()
    {
        const QList<PdfPage> pages = printCard();
        // Returns an empty page instead of failing here, so the test's own checks report the
        // failure.
        if (pages.size() != 1) {
            qWarning("printed %d pages", int(pages.size()));
            return {};
        }
        return pages.first();
    }

private Q_SLOTS:
    void init()
    {
        m_program = std::make_unique<WindowSetFixture>(kToday);
        // Uses this file's lessonNumber, so each card's type, place and note print as one
        // searchable word.
        QVERIFY(lessons_test::writeLessons(courseFile(), 5, lessonNumber));
        w = openFirstCourse();
        // Waits until the window is active, because later clicks and key input depend on it.
        QVERIFY(QTest::qWaitForWindowActive(w));
    }

    void cleanup()
    {
        // Drops the fixture so the next init builds everything again from scratch.
        m_program.reset();
    }

    void fillingTrimsEachValueAndKeepsTheParticipantLines()
    {
        Report report = Report::load(kLessonCardTemplate);
        // The card holds the course name, then the position (empty here), then the lesson itself.
        LessonCardPrint card{QStringLiteral(" Yoga base\t"), QString(), lessonNumber(2)};
        card.lesson.Tipo = QStringLiteral("\t Pilates  ");
        card.lesson.Partecipanti = QStringLiteral("\r\n Rossi Anna \r\n\r\nVerdi Ugo\r\n");
        card.lesson.Note = QStringLiteral("[DATE] {x}");
        fillLessonCardReport(report, card);
        QCOMPARE(report.textObject(QStringLiteral("lblNome")).text(), QStringLiteral("Yoga base"));
        // An empty position still prints the label with its trailing blank.
        QCOMPARE(report.textObject(QStringLiteral("txtPagina")).text(), QStringLiteral("Lezione n. "));
        QCOMPARE(report.textObject(QStringLiteral("txtTipo")).text(), QStringLiteral("Pilates"));
        // Blanks inside the list are the user's: only its two ends lose theirs.
        QCOMPARE(report.textObject(QStringLiteral("txtPartecipanti")).lines,
                 (QStringList{QStringLiteral("Rossi Anna "), QString(), QStringLiteral("Verdi Ugo")}));
        // Brackets and braces in a note are printed as written and never treated as report fields.
        QCOMPARE(report.textObject(QStringLiteral("txtNote")).text(), QStringLiteral("[DATE] {x}"));

        card.position = QStringLiteral("12 ");
        fillLessonCardReport(report, card);
        // The blank after "12" is trimmed before the position is added to the label.
        QCOMPARE(report.textObject(QStringLiteral("txtPagina")).text(), QStringLiteral("Lezione n. 12"));
    }

    void eachFieldPrintsInItsBar_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QRectF>("bar");   // where the word must lie
        QTest::addColumn<double>("edge");  // where it starts, or ends when right-aligned
        QTest::addColumn<bool>("rightAligned");
        // Blanks typed around a value are not printed: the word starts at its box.
        QTest::newRow("type") << "txtTipo"
                              << "  Pilates\t"
                              << "Pilates" << QRectF(11, 16, 139, 6) << 39.0 << false;
        QTest::newRow("date") << "txtData"
                              << "07/03/2026"
                              << "07/03/2026" << QRectF(152, 16, 47, 6) << 168.0 << false;
        QTest::newRow("start") << "txtOraInizio"
                               << "07:45"
                               << "07:45" << QRectF(11, 23.6, 40, 6) << 35.0 << false;
        QTest::newRow("end") << "txtOraFine"
                             << "08:50"
                             << "08:50" << QRectF(53, 23.6, 38, 6) << 75.0 << false;
        QTest::newRow("place") << "txtLocation"
                               << " Palestrina"
                               << "Palestrina" << QRectF(93, 23.6, 106, 6) << 115.0 << false;
        QTest::newRow("instructor") << "txtIstruttore"
                                    << "Giulia "
                                    << "Giulia" << QRectF(11, 266, 124, 6) << 40.0 << false;
        // The total is right-aligned: its right edge sits at 198, just inside the bar's right edge
        // at 199.
        QTest::newRow("total") << "txtTotale"
                               << "17 "
                               << "17" << QRectF(137, 266, 62, 5.8) << 198.0 << true;
        QTest::newRow("notes") << "txtNote"
                               << "Tappetino"
                               << "Tappetino" << QRectF(11, 281.8, 188, 6) << 12.0 << false;
        QTest::newRow("participants") << "txtPartecipanti"
                                      << "\n Ferri"
                                      << "Ferri" << QRectF(11, 39.8, 188, 223) << 13.0 << false;
    }
    void eachFieldPrintsInItsBar()
    {
        QFETCH(QString, control);
        QFETCH(QString, typed);
        QFETCH(QString, word);
        QFETCH(QRectF, bar);
        QFETCH(double, edge);
        QFETCH(bool, rightAligned);
        // Moves to the last card, then overwrites one field without saving; the print must show
        // the value as typed on screen.
        ui<QToolButton>(w, "cmdUltimo")->click();
        QWidget* field = w->findChild<QWidget*>(control);
        QVERIFY(field);
        // Only the participant list is a plain-text memo; every other field here is a line edit.
        if (auto* edit = qobject_cast<QLineEdit*>(field))
            edit->setText(typed);
        else
            qobject_cast<QPlainTextEdit*>(field)->setPlainText(typed);

        const PdfPage page = printOnePage();
        const PdfWord* printed = page.find(word);
        QVERIFY2(printed && inside(printed->box, bar), qPrintable(describe(printed)));
        const double printedEdge = rightAligned ? printed->box.right() : printed->box.left();
        // Positions are checked to within 1 unit of the expected edge.
        QVERIFY2(qAbs(printedEdge - edge) < 1.0, qPrintable(describe(printed)));
    }

    void pageLabelNamesTheCourseAndTheCardsPosition()
    {
        ui<QToolButton>(w, "cmdUltimo")->click();
        // The position shown on screen is the number that the page label must print.
        QCOMPARE(ui<QLabel>(w, "lblPosizione")->text(), QStringLiteral("5"));
        const PdfPage page = printOnePage();
        const PdfWord* course = page.find(QStringLiteral("Yoga"));
        // The course name starts at the page's left edge, inside the heading strip from 10 to 173.
        QVERIFY2(course && inside(course->box, QRectF(10, 10.4, 163, 3.4)) && course->box.left() < 11,
                 qPrintable(describe(course)));
        const PdfWord* label = page.find(QStringLiteral("n."));
        QVERIFY2(label && inside(label->box, QRectF(175, 10.4, 25, 3.4)), qPrintable(describe(label)));
        QCOMPARE(wordsRightOf(page, *label), QStringList{QStringLiteral("5")});
        const PdfWord* position = page.find(QStringLiteral("5"));
        // The position is right-aligned to 200, the right edge of the label's strip.
        QVERIFY2(qAbs(position->box.right() - 200) < 1.0, qPrintable(describe(position)));
    }

    void unsavedCardPrintsWhatTheScreenShows()
    {
        ui<QToolButton>(w, "cmdUltimo")->click();
        ui<QToolButton>(w, "cmdNuovo")->click();
        // A new card has no position, so nothing may print after "n.".
        QVERIFY(ui<QLabel>(w, "lblPosizione")->text().isEmpty());
        ui<QLineEdit>(w, "txtTipo")->setText(QStringLiteral("Zumba"));
        ui<QLineEdit>(w, "txtIstruttore")->setText(QStringLiteral("Carla"));
        const QByteArray before = courseBytes();

        const PdfPage page = printOnePage();
        QVERIFY(page.find(QStringLiteral("Zumba")));
        QVERIFY(page.find(QStringLiteral("Carla")));
        // The fifth card, shown before, leaves nothing behind.
        QVERIFY(!page.find(QStringLiteral("Lezione5")));
        const PdfWord* label = page.find(QStringLiteral("n."));
        QVERIFY(label);
        QCOMPARE(wordsRightOf(page, *label), QStringList());
        // Printing an unsaved card does not write it to the course file.
        QCOMPARE(courseBytes(), before);
    }

    void bracketsPrintAsTyped()
    {
        ui<QLineEdit>(w, "txtTipo")->setText(QStringLiteral("[Tipo]"));
        ui<QLineEdit>(w, "txtNote")->setText(QStringLiteral("[DATE] [1+1] <b>x</b>"));
        ui<QPlainTextEdit>(w, "txtPartecipanti")->setPlainText(QStringLiteral("[Page#] Rossi"));
        const PdfPage page = printOnePage();
        // Each bracketed or tagged word is searched whole, which shows it was printed literally
        // and not expanded.
        for (const char* word : {"[Tipo]", "[DATE]", "[1+1]", "<b>x</b>", "[Page#]"})
            QVERIFY2(page.find(QLatin1String(word)), word);
    }

    void longParticipantListStaysInItsBoxOnOnePage()
    {
        QStringList lines;
        // Entries are numbered 001 to 110 with zero padding, so each is a unique word and
        // "Iscritto001" cannot match part of another.
        for (int k = 1; k <= 110; ++k)
            lines.append(QStringLiteral("Iscritto%1 (cel. 333%1)").arg(k, 3, 10, QLatin1Char('0')));
        // A line longer than the box is broken into lines of the box's width.
        QString longLine;
        for (int k = 1; k <= 60; ++k)
            longLine += QStringLiteral("parola%1 ").arg(k);
        // The long line is placed second, so the entries that follow it show where the wrapped
        // text ends.
        lines.insert(1, longLine.trimmed());
        ui<QPlainTextEdit>(w, "txtPartecipanti")->setPlainText(lines.join(QLatin1Char('\n')));
        // The memo keeps the whole text, so any cut on the page comes from the print and not from
        // the field.
        QCOMPARE(ui<QPlainTextEdit>(w, "txtPartecipanti")->toPlainText().size(), lines.join(QLatin1Char('\n')).size());

        const QList<PdfPage> pages = printCard();
        QCOMPARE(pages.size(), 1);
        const PdfPage& page = pages.first();
        const QRectF box(11, 39.8, 188, 223);
        QList<double> longLineRows;
        int participantsShown = 0;
        for (const PdfWord& word : page.words) {
            const bool listed = word.text.startsWith(QLatin1String("Iscritto")) || word.text.startsWith(QLatin1String("parola"))
                || word.text.startsWith(QLatin1String("333"));
            if (!listed)
                continue;
            // Every list word must lie 2 inside the box's sides and 3 above its bottom.
            QVERIFY2(inside(word.box, box.adjusted(2, 0, -2, -3)), qPrintable(describe(&word)));
            participantsShown += word.text.startsWith(QLatin1String("Iscritto"));
            if (word.text.startsWith(QLatin1String("parola")) && !longLineRows.contains(word.box.top()))
                longLineRows.append(word.box.top());
        }
        // A wrapped line shows up as "parola" words with at least two different top edges.
        QVERIFY2(longLineRows.size() >= 2, "the long line did not wrap");
        // The list fills the box and the rest is cut: some entries show, not all.
        QVERIFY2(participantsShown > 40 && participantsShown < 110, qPrintable(QString::number(participantsShown)));
        // Each entry keeps its own line, in order, under the wrapped one.
        const PdfWord* first = page.find(QStringLiteral("Iscritto001"));
        const PdfWord* second = page.find(QStringLiteral("Iscritto002"));
        QVERIFY(first && second);
        QVERIFY(second->box.top() > longLineRows.last());
        // Both entries start at the same left edge, within the print slack.
        QVERIFY(qAbs(first->box.left() - second->box.left()) < kPrintSlack);
        // The bars beneath the box are where they belong.
        const PdfWord* instructor = page.find(QStringLiteral("ISTRUTTORE:"));
        QVERIFY2(instructor && inside(instructor->box, QRectF(11, 266, 124, 6)), qPrintable(describe(instructor)));
    }

    // Cancelled and failing prints use the shared rows and checks, driven by this card's names.
    void endsWithoutPrintingWhenCancelledOrFailing_data() { addPrintEndingRows(kLessonCard); }
    void endsWithoutPrintingWhenCancelledOrFailing() { checkPrintEnds(w, kLessonCard); }

    void cancelPrintsNothing_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("preview") << "cmdAnteprima";
        QTest::newRow("print") << "cmdStampa";
    }
    // Each command opens exactly one dialog. Closing it with its cancel button must print nothing,
    // write no PDF and show no message.
    void cancelPrintsNothing()
    {
        QFETCH(QString, command);
        MessageRecorder messages;
        PrintAnswer printer(pdfPath());
        int dialogs = 0;
        ModalAnswerer operate([&](QDialog* dialog) {
            ++dialogs;
            dialog->show();
            qobject_cast<QPushButton*>(dialog->findChild<QWidget*>(QStringLiteral("btnAnnulla")))->click();
            // If the dialog is still visible after the click, the answerer returns -1 instead of
            // the dialog's result.
            return dialog->isVisible() ? -1 : dialog->result();
        });
        w->findChild<QAbstractButton*>(command)->click();
        QCOMPARE(dialogs, 1);
        QVERIFY(printer.documents.isEmpty());
        QVERIFY(!QFile::exists(pdfPath()));
        QVERIFY(messages.shown.isEmpty());
    }

    void printFromPreviewThatFailsWarns()
    {
        // Printing from the preview must show this card's failure message when the print fails.
        checkPrintFromPreviewFailure(w, kLessonCard.previewWindow, kLessonCard.printFailed);
    }

    void printsTheCopiesChosen()
    {
        // The number of copies chosen in the preview must be the number printed.
        checkCopiesPrinted(w, kLessonCard.previewWindow, pdfPath());
    }

    void previewShowsTheEnginesPreviewWindow() { checkPreviewShown(w, kLessonCard, pdfPath()); }

    // Checks that each card window matches the command that opens it, using this card's names and
    // size.
    void windowsMatchTheirCommands_data() { addCardWindowRows(kLessonCard); }
    void windowsMatchTheirCommands() { checkCardWindowRow(w, kLessonCard); }
};

// The print and preview windows are widgets, so this test needs a full GUI application.
QTEST_MAIN(TestLessonCardPrint)
#include "tst_lesson_card_print.moc"
