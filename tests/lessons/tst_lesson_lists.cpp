/*
 * Drives the lesson card's three list dialogs end to end: the lesson search, the list of lessons
 * still to confirm, and the member search that adds participants. Each test builds a fresh
 * WindowSetFixture dated 15/06/2025. It writes the course and member archives as raw records
 * through TSchedaLezione and TSchedaIscritto, opens the card on that course file, then works a
 * dialog through operateDialog. Results are read back from the visible list lines, the card's
 * fields and the messages MessageRecorder captures, so the tests depend on the order of records in
 * each file and on the text each list line shows.
 */
#include "app/WindowSet.h"
#include "lessons/Corsi.h"
#include "lessons/DaConfermare.h"
#include "lessons/TrovaLezioni.h"
#include "members/MemberFiles.h"
#include "members/TrovaTiratori.h"
#include "storage/SchedaIscritto.h"
#include "storage/SchedaLezione.h"
#include "support/ResultLists.h"
#include "support/TestSeams.h"
#include "support/WindowControls.h"
#include "support/WindowSetFixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTextDocument>
#include <QtTest>

#include <memory>

namespace {

// The text expected when the course file cannot be opened; its "\n\r\n\r" breaks are compared
// exactly, so the dialog's message and this one must change together.
const QString kAccess = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");

// Builds a lesson with fixed times, instructor, place and two participants; the note joins type
// and date, so each record loaded into the card can be told apart by its note. The participants
// hold "\r\n\r\n" between the names, which the card shows as three blocks: the two names and the
// blank line between them.
TSchedaLezione lesson(const QString& type, const QString& date, const QString& confirmed = QStringLiteral("No"))
{
    TSchedaLezione l;
    l.Tipo = type;
    l.Data = date;
    l.OraInizio = QStringLiteral("18:00");
    l.OraFine = QStringLiteral("19:00");
    l.Istruttore = QStringLiteral("Marta");
    l.Partecipanti = QStringLiteral("Rossi Anna (cel. 333)\r\n\r\nBianchi Luca (cel. 340)");
    l.Totale = QStringLiteral("2");
    l.Location = QStringLiteral("Sala 1");
    l.Note = QStringLiteral("note ") + type + QLatin1Char(' ') + date;
    l.Confermata = confirmed;
    return l;
}

// The lesson types and dates at the head of the lines of a list.
QStringList lessonsIn(const QListView* list)
{
    QStringList shown;
    for (const QString& line : shownLines(list)) {
        // The date starts right after the eight characters of "  Data: "; for a line "Yoga  ...
        // Data: 02/03/2025 ..." the type is cut at the first double space and the result is "Yoga
        // 02/03/2025", so each line is expected to carry that label.
        const qsizetype date = line.indexOf(QLatin1String("  Data: ")) + 8;
        shown.append(line.left(line.indexOf(QLatin1String("  "))) + QLatin1Char(' ') + line.mid(date, 10));
    }
    return shown;
}

}  // namespace

// m_program owns the fixture for a single test and card points at the course window it provides;
// cleanup drops the fixture, so card is not to be used after it.
class TestLessonLists : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowSetFixture> m_program;
    TfrmCorsi* card = nullptr;

    QString courseFile() const { return m_program->folder.path(QStringLiteral("Yoga base.gym")); }

    // Replaces the course file with the given records in order; an empty list leaves an empty
    // file, which init uses so the card opens on a course with no lessons.
    void writeLessons(const QList<TSchedaLezione>& lessons)
    {
        QFile file(courseFile());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (const TSchedaLezione& l : lessons)
            file.write(l.toBytes());
    }

    // Replaces the member archive with one record per name and cellular, in list order; the member
    // search lists them sorted, so a test's row index refers to the sorted order, not this one.
    void writeMembers(const QList<QPair<QString, QString>>& nameAndCellular)
    {
        QFile file(memberArchivePath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (const auto& [name, cellular] : nameAndCellular) {
            TSchedaIscritto m;
            m.Nominativo = name;
            m.Cellulare = cellular;
            file.write(m.toBytes());
        }
    }

    // Imports the member on the given line of an unfiltered member search.
    void importMember(int row)
    {
        // Opens the member search from the card's import button; lblMemory reading "corsi" shows
        // the dialog knows it was started from the course card. With no filter typed the search
        // lists every member, and the double-click must both book the member and close the dialog.
        operateDialog<TfrmTrovaTiratori>(card, ui<QToolButton>(card, "btnImpPartecipanti"), [&](TfrmTrovaTiratori* w) {
            QCOMPARE(ui<QLabel>(w, "lblMemory")->text(), QStringLiteral("corsi"));
            ui<QPushButton>(w, "btnCerca")->click();
            doubleClickLine(ui<QListView>(w, "lstRecords"), row);
            QVERIFY(!w->isVisible());
        });
    }

    // A null field leaves every filter empty, so the search lists the whole course.
    void searchLessons(TfrmTrovaLezioni* w, QLineEdit* field, const QString& typed)
    {
        if (field)
            field->setText(typed);
        QTest::mouseClick(ui<QPushButton>(w, "btnCerca"), Qt::LeftButton);
    }

private Q_SLOTS:
    void init()
    {
        // The fixture's date is the program's today, which the expiry tests at the end depend on.
        m_program = std::make_unique<WindowSetFixture>(QDate(2025, 6, 15));
        // The course file exists, empty, before the card opens on it.
        writeLessons({});
        card = frmCorsi();
        // The card takes its file path and course name from these labels, so they are set before
        // it opens.
        ui<QLabel>(card, "lblFile")->setText(courseFile());
        ui<QLabel>(card, "lblNome")->setText(QStringLiteral("Yoga base"));
        QVERIFY(WindowSetFixture::open(card));
    }

    void cleanup()
    {
        m_program.reset();
    }

    void searchListsLessonsByTypeThenDateText()
    {
        writeLessons({lesson(QStringLiteral("Yoga"), QStringLiteral("02/03/2025")),
                      lesson(QStringLiteral("Pilates"), QStringLiteral("09/09/2025")),
                      lesson(QStringLiteral("Yoga"), QStringLiteral("01/04/2025"))});
        operateDialog<TfrmTrovaLezioni>(card, ui<QToolButton>(card, "cmdTrova"), [&](TfrmTrovaLezioni* w) {
            QCOMPARE(ui<QLabel>(w, "lblMemory")->text(), QStringLiteral("corsi"));
            QVERIFY(ui<QWidget>(w, "panAvvio")->isVisible());
            QVERIFY(!ui<QWidget>(w, "panContainer")->isVisible());
            QCOMPARE(QApplication::focusWidget(), ui<QLineEdit>(w, "txtTipo"));
            // With no filter typed lblConta reads 0; in searchFilters, with one field typed, it
            // reads 1.
            searchLessons(w, nullptr, QString());
            QCOMPARE(ui<QLabel>(w, "lblConta")->text(), QStringLiteral("0"));
            // Lines sort by type and then by the date as text, not as a date: "01/04/2025" comes
            // before "02/03/2025" although April follows March. The file order was Yoga, Pilates,
            // Yoga.
            QCOMPARE(lessonsIn(ui<QListView>(w, "lstRecords")), (QStringList{QStringLiteral("Pilates 09/09/2025"), QStringLiteral("Yoga 01/04/2025"), QStringLiteral("Yoga 02/03/2025")}));
            QCOMPARE(ui<QLabel>(w, "lblTrovate")->text(), QStringLiteral("Il presente riepilogo contiene 3 schede."));
            // After a search the results panel replaces the start panel and focus moves to the box
            // for searching within the list.
            QVERIFY(ui<QWidget>(w, "panContainer")->isVisible());
            QVERIFY(!ui<QWidget>(w, "panAvvio")->isVisible());
            QCOMPARE(QApplication::focusWidget(), ui<QLineEdit>(w, "txtTrova"));
            ui<QPushButton>(w, "btnChiudi")->click();
        });
    }

    void searchFilters_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("found");
        // "/03/" appears only in the March lesson's date.
        QTest::newRow("march") << "txtData"
                               << "/03/" << QStringList{QStringLiteral("Yoga 02/03/2025")};
        // Every lesson built by lesson() has the same participants, so all three match; the mixed
        // case shows the match ignores case.
        QTest::newRow("participant") << "txtPartecipanti"
                                     << "BIANCHI luca"
                                     << QStringList{QStringLiteral("Pilates 09/09/2025"), QStringLiteral("Yoga 02/03/2025"),
                                                    QStringLiteral("Yoga 01/04/2025")};
        // A fragment of the type is enough, and it finds Pilates only.
        QTest::newRow("type and nothing else") << "txtTipo"
                                               << "pil" << QStringList{QStringLiteral("Pilates 09/09/2025")};
        // Every lesson has Marta as instructor, so nothing is found and the summary counts 0
        // schede.
        QTest::newRow("nobody") << "txtIstruttore"
                                << "Giulia" << QStringList{};
    }
    void searchFilters()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QStringList, found);
        writeLessons({lesson(QStringLiteral("Yoga"), QStringLiteral("02/03/2025")),
                      lesson(QStringLiteral("Pilates"), QStringLiteral("09/09/2025")),
                      lesson(QStringLiteral("Yoga"), QStringLiteral("01/04/2025"))});
        operateDialog<TfrmTrovaLezioni>(card, ui<QToolButton>(card, "cmdTrova"), [&](TfrmTrovaLezioni* w) {
            searchLessons(w, w->findChild<QLineEdit*>(field), typed);
            QCOMPARE(ui<QLabel>(w, "lblConta")->text(), QStringLiteral("1"));
            // The rows give found in file order; sorting them as text matches the list's
            // type-then-date order for these dates.
            QStringList sorted = found;
            std::sort(sorted.begin(), sorted.end());
            QCOMPARE(lessonsIn(ui<QListView>(w, "lstRecords")), sorted);
            QCOMPARE(ui<QLabel>(w, "lblTrovate")->text(), QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(found.size()));
            ui<QPushButton>(w, "btnChiudi")->click();
        });
    }

    void enterWalksTheFiltersWithTheirFrames()
    {
        // The dialog is built directly with the card as parent and no search, so only its start
        // panel and filters are in play.
        TfrmTrovaLezioni w(card);
        w.show();
        QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == &w; }));
        const QStringList order = QStringLiteral("txtTipo txtIstruttore txtData txtOraInizio txtPartecipanti txtNote").split(QLatin1Char(' '));
        const QStringList frames = QStringLiteral("effTipo effIstruttore effData effOraInizio effPartecipanti effNote").split(QLatin1Char(' '));
        // For each filter in turn: focus is on it, filterFields() holds it at the same index, only
        // its own frame is visible, and Enter moves on. After the sixth, focus wraps to txtTipo.
        for (int i = 0; i < order.size(); ++i) {
            QCOMPARE(QApplication::focusWidget()->objectName(), order.at(i));
            QCOMPARE(w.filterFields()[i]->objectName(), order.at(i));
            for (int j = 0; j < frames.size(); ++j)
                QCOMPARE(w.findChild<QWidget*>(frames.at(j))->isVisible(), i == j);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        QCOMPARE(QApplication::focusWidget(), ui<QLineEdit>(w, "txtTipo"));
    }

    void searchThatCannotOpenTheCourseStaysOnTheFilters()
    {
        MessageRecorder messages;
        // A folder with the course file's name stands in its place, so opening the course fails.
        QVERIFY(QFile::remove(courseFile()));
        QVERIFY(QDir().mkpath(courseFile()));
        operateDialog<TfrmTrovaLezioni>(card, ui<QToolButton>(card, "cmdTrova"), [&](TfrmTrovaLezioni* w) {
            searchLessons(w, ui<QLineEdit>(w, "txtTipo"), QStringLiteral("yoga"));
            // A single plain message is expected, not one per attempt.
            QCOMPARE(messages.shown.size(), 1);
            QCOMPARE(messages.lastKind(), MessageKind::Plain);
            QCOMPARE(messages.lastText(), kAccess);
            // The dialog stays on its start panel with the waiting label still shown, and it is
            // left through Annulla.
            QVERIFY(ui<QWidget>(w, "panAvvio")->isVisible());
            QVERIFY(ui<QLabel>(w, "lblAttendere")->isVisible());
            ui<QPushButton>(w, "btnAnnulla")->click();
        });
    }

    void emptyCourseListsNothing()
    {
        operateDialog<TfrmTrovaLezioni>(card, ui<QToolButton>(card, "cmdTrova"), [&](TfrmTrovaLezioni* w) {
            searchLessons(w, nullptr, QString());
            // An empty course file gives no lines and a summary of 0 schede.
            QCOMPARE(ui<QListView>(w, "lstRecords")->model()->rowCount(), 0);
            QCOMPARE(ui<QLabel>(w, "lblTrovate")->text(), QStringLiteral("Il presente riepilogo contiene 0 schede."));
            ui<QPushButton>(w, "btnChiudi")->click();
        });
    }

    void foundLessonLoadsIntoTheCard_data()
    {
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<bool>("boxBefore");
        QTest::addColumn<bool>("boxAfter");
        // "Sì" ticks the box and "No" unticks it; any other value leaves the box as it was before
        // the lesson loaded.
        QTest::newRow("confirmed") << QStringLiteral("S\u00EC") << false << true;
        QTest::newRow("unconfirmed") << "No" << true << false;
        QTest::newRow("unknown value leaves the box") << "??" << true << true;
    }
    void foundLessonLoadsIntoTheCard()
    {
        QFETCH(QString, confirmation);
        QFETCH(bool, boxBefore);
        QFETCH(bool, boxAfter);
        // The second and third lessons give the same line: the card ends on the third.
        TSchedaLezione twin = lesson(QStringLiteral("Yoga"), QStringLiteral("01/04/2025"), confirmation);
        TSchedaLezione laterTwin = twin;
        laterTwin.Note = QStringLiteral("la seconda");
        laterTwin.Location = QStringLiteral(" Sala 2 ");
        // In file order the records are Pilates, twin and laterTwin; the search for "yoga" lists
        // the two twins only.
        writeLessons({lesson(QStringLiteral("Pilates"), QStringLiteral("01/04/2025")), twin, laterTwin});
        ui<QCheckBox>(card, "chkConfermata")->setChecked(boxBefore);
        operateDialog<TfrmTrovaLezioni>(card, ui<QToolButton>(card, "cmdTrova"), [&](TfrmTrovaLezioni* w) {
            searchLessons(w, ui<QLineEdit>(w, "txtTipo"), QStringLiteral("yoga"));
            QCOMPARE(shownLines(ui<QListView>(w, "lstRecords")).size(), 2);
            doubleClickLine(ui<QListView>(w, "lstRecords"), 0);
            QVERIFY(!w->isVisible());
        });
        QCOMPARE(ui<QLineEdit>(card, "txtTipo")->text(), QStringLiteral("Yoga"));
        // Notes and place come from the third record, and the place keeps its surrounding spaces.
        QCOMPARE(ui<QLineEdit>(card, "txtNote")->text(), QStringLiteral("la seconda"));
        QCOMPARE(ui<QLineEdit>(card, "txtLocation")->text(), QStringLiteral(" Sala 2 "));
        // Three blocks: the two names and the blank line that "\r\n\r\n" leaves between them.
        QCOMPARE(ui<QPlainTextEdit>(card, "txtPartecipanti")->document()->blockCount(), 3);
        // lblPosizione holds the place of the loaded record in the file, counting from 1.
        QCOMPARE(ui<QLabel>(card, "lblPosizione")->text(), QStringLiteral("3"));
        QCOMPARE(ui<QCheckBox>(card, "chkConfermata")->isChecked(), boxAfter);
    }

    // The keyboard's way to a line's record: select it, then Enter.
    void enterOnAListLineActsAsADoubleClick()
    {
        writeLessons({lesson(QStringLiteral("Zumba"), QStringLiteral("09/09/2025")),
                      lesson(QStringLiteral("Aerobica"), QStringLiteral("01/01/2025"))});
        operateDialog<TfrmDaConfermare>(card, ui<QToolButton>(card, "cmdDaConfermare"), [&](TfrmDaConfermare* w) {
            auto* list = ui<QListView>(w, "lstRecords");
            list->setFocus();
            // One Down moves the selection to the second line.
            QTest::keyClick(list, Qt::Key_Down);
            QCOMPARE(selectedRow(list), 1);
            QTest::keyClick(list, Qt::Key_Return);
            QVERIFY(!w->isVisible());
        });
        QCOMPARE(ui<QLineEdit>(card, "txtTipo")->text(), QStringLiteral("Aerobica"));
        // Aerobica is the second record in the file, hence position 2.
        QCOMPARE(ui<QLabel>(card, "lblPosizione")->text(), QStringLiteral("2"));
    }

    void lessonsToConfirmInFileOrder()
    {
        // Only lessons whose value is "No" are listed: the confirmed Yoga and the Pilates with an
        // empty value are left out. The others keep file order, Zumba before Aerobica, with no
        // sorting.
        writeLessons({lesson(QStringLiteral("Zumba"), QStringLiteral("09/09/2025")),
                      lesson(QStringLiteral("Yoga"), QStringLiteral("01/04/2025"), QStringLiteral("S\u00EC")),
                      lesson(QStringLiteral("Aerobica"), QStringLiteral("01/01/2025")),
                      lesson(QStringLiteral("Pilates"), QStringLiteral("02/02/2025"), QString())});
        // The box is ticked beforehand, so loading the unconfirmed lesson can be seen to untick
        // it.
        ui<QCheckBox>(card, "chkConfermata")->setChecked(true);
        operateDialog<TfrmDaConfermare>(card, ui<QToolButton>(card, "cmdDaConfermare"), [&](TfrmDaConfermare* w) {
            QCOMPARE(lessonsIn(ui<QListView>(w, "lstRecords")), (QStringList{QStringLiteral("Zumba 09/09/2025"), QStringLiteral("Aerobica 01/01/2025")}));
            QCOMPARE(QApplication::focusWidget(), ui<QLineEdit>(w, "txtTrova"));
            doubleClickLine(ui<QListView>(w, "lstRecords"), 1);
            QVERIFY(!w->isVisible());
        });
        QCOMPARE(ui<QLineEdit>(card, "txtTipo")->text(), QStringLiteral("Aerobica"));
        // Aerobica is the third record of this file, so the card reads 3.
        QCOMPARE(ui<QLabel>(card, "lblPosizione")->text(), QStringLiteral("3"));
        QVERIFY(!ui<QCheckBox>(card, "chkConfermata")->isChecked());

        // Confirmed and saved on the card, it is no longer listed.
        MessageRecorder messages;
        ui<QCheckBox>(card, "chkConfermata")->setChecked(true);
        // The card holds record 3, so saving rewrites it in place as confirmed and the next list
        // has Zumba alone.
        ui<QToolButton>(card, "cmdSalva")->click();
        operateDialog<TfrmDaConfermare>(card, ui<QToolButton>(card, "cmdDaConfermare"), [&](TfrmDaConfermare* w) {
            QCOMPARE(lessonsIn(ui<QListView>(w, "lstRecords")), QStringList{QStringLiteral("Zumba 09/09/2025")});
            ui<QPushButton>(w, "btnChiudi")->click();
        });
    }

    void nothingToConfirm()
    {
        MessageRecorder messages;
        writeLessons({lesson(QStringLiteral("Yoga"), QStringLiteral("01/04/2025"), QStringLiteral("S\u00EC"))});
        operateDialog<TfrmDaConfermare>(card, ui<QToolButton>(card, "cmdDaConfermare"), [&](TfrmDaConfermare* w) {
            QCOMPARE(ui<QListView>(w, "lstRecords")->model()->rowCount(), 0);
            // With nothing listed, searching within the list is refused with a message instead of
            // running.
            ui<QPushButton>(w, "btnTrova")->click();
            QCOMPARE(messages.lastText(), QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
            ui<QPushButton>(w, "btnChiudi")->click();
        });
    }

    void importsBuildTheParticipantList()
    {
        // Archive order is Verdi, Bianchi, Rossi; Verdi has no cellular.
        writeMembers({{QStringLiteral("Verdi Ugo"), QString()},
                      {QStringLiteral("Bianchi Luca"), QStringLiteral("3401234567")},
                      {QStringLiteral("Rossi Anna"), QStringLiteral("3331112222")}});
        // Total and position are set so the test can show that importing leaves both alone.
        ui<QLineEdit>(card, "txtTotale")->setText(QStringLiteral("7"));
        ui<QLabel>(card, "lblPosizione")->setText(QStringLiteral("4"));

        // The list is sorted: Bianchi, Rossi, Verdi.
        importMember(2);
        // The first import into an empty list writes its line alone, and an empty cellular still
        // gives "(cel. )".
        QCOMPARE(ui<QPlainTextEdit>(card, "txtPartecipanti")->toPlainText(), QStringLiteral("Verdi Ugo (cel. )"));
        importMember(0);
        importMember(1);
        // Each later import adds a blank line and then the member, in the order clicked rather
        // than sorted: five blocks for three names.
        QCOMPARE(ui<QPlainTextEdit>(card, "txtPartecipanti")->document()->blockCount(), 5);
        QCOMPARE(ui<QPlainTextEdit>(card, "txtPartecipanti")->toPlainText(),
                 QStringLiteral("Verdi Ugo (cel. )\n\nBianchi Luca (cel. 3401234567)\n\nRossi Anna (cel. 3331112222)"));
        QCOMPARE(ui<QLineEdit>(card, "txtTotale")->text(), QStringLiteral("7"));
        QCOMPARE(ui<QLabel>(card, "lblPosizione")->text(), QStringLiteral("4"));
        // The course file stays empty: importing changes only the card, and saving is a separate
        // step.
        QCOMPARE(QFileInfo(courseFile()).size(), 0);
    }

    void oneDoubleClickBooksADuplicatedCardOnce_data()
    {
        QTest::addColumn<QStringList>("members");  // in file order, each with the cellular 333
        QTest::addColumn<int>("row");              // the line double-clicked in the sorted list
        QTest::addColumn<QString>("participants");
        QTest::newRow("a card and its copy") << QStringList{QStringLiteral("Bianchi Luca"), QStringLiteral("Rossi Anna"),
                                                            QStringLiteral("Rossi Anna")}
                                             << 1 << "Verdi Ugo\n\nRossi Anna (cel. 333)";
        // Sorted, the lines are Bianchi and three Rossi; double-clicking the last one also books a
        // single line.
        QTest::newRow("three copies apart in the file")
            << QStringList{QStringLiteral("Rossi Anna"), QStringLiteral("Bianchi Luca"), QStringLiteral("Rossi Anna"),
                           QStringLiteral("Rossi Anna")}
            << 3 << "Verdi Ugo\n\nRossi Anna (cel. 333)";
        // Names alike as far as a line shows them: the line stands for the
        // first card in the file.
        QTest::newRow("names alike up to the line's width")
            << QStringList{QStringLiteral("Rossi Anna Maria Benedetta Giovanna"),
                           QStringLiteral("Rossi Anna Maria Benedetta Giovanna Paola")}
            << 1 << "Verdi Ugo\n\nRossi Anna Maria Benedetta Giovanna (cel. 333)";
    }
    void oneDoubleClickBooksADuplicatedCardOnce()
    {
        QFETCH(QStringList, members);
        QFETCH(int, row);
        QFETCH(QString, participants);
        QList<QPair<QString, QString>> archive;
        for (const QString& name : members)
            archive.append({name, QStringLiteral("333")});
        writeMembers(archive);
        // A participant is already present, so the booked member follows a blank line.
        ui<QPlainTextEdit>(card, "txtPartecipanti")->setPlainText(QStringLiteral("Verdi Ugo"));
        importMember(row);
        QCOMPARE(ui<QPlainTextEdit>(card, "txtPartecipanti")->toPlainText(), participants);
    }

    void importAfterTypedLinesDropsTheirTrailingBreaks()
    {
        writeMembers({{QStringLiteral("Rossi Anna"), QStringLiteral("333")}});
        // Before the member is appended, the existing text loses its leading spaces as well as its
        // trailing breaks, and one blank line separates the two.
        ui<QPlainTextEdit>(card, "txtPartecipanti")->setPlainText(QStringLiteral("  Verdi Ugo\n\n\n"));
        importMember(0);
        QCOMPARE(ui<QPlainTextEdit>(card, "txtPartecipanti")->toPlainText(), QStringLiteral("Verdi Ugo\n\nRossi Anna (cel. 333)"));
    }

    // Today is 15/06/2025. The certificate is judged on the lesson's day
    // (today for a lesson with no date yet), the card on today.
    void bookingAsksAboutExpiredDates_data()
    {
        QTest::addColumn<QString>("certificate");
        QTest::addColumn<QString>("cardExpiry");
        QTest::addColumn<QString>("lessonDay");
        QTest::addColumn<QString>("question");  // empty: none asked
        const QString valid = QStringLiteral("31/12/2025");
        const QString tail = QStringLiteral(" Aggiungere comunque il partecipante alla lezione?");
        // The certificate is still valid on 15/06 but expired by the lesson on 21/06, so the
        // question is asked.
        QTest::newRow("certificate valid today, expired on the lesson's day")
            << "20/06/2025" << valid << "21/06/2025"
            << QStringLiteral("Attenzione: il certificato medico di Rossi Anna è scaduto il 20/06/2025.") + tail;
        // The certificate has expired by today, but it is still valid on 05/06, the lesson's day,
        // so nothing is asked.
        QTest::newRow("certificate expired since, valid on the lesson's day")
            << "10/06/2025" << valid << "05/06/2025" << QString();
        // A certificate still counts as valid on its expiry day.
        QTest::newRow("certificate expiring on the lesson's day") << "21/06/2025" << valid << "21/06/2025" << QString();
        // With no lesson date the day used is today, 15/06: 14/06 has passed, while 15/06 in the
        // next row has not.
        QTest::newRow("no lesson date, certificate expired yesterday")
            << "14/06/2025" << valid << ""
            << QStringLiteral("Attenzione: il certificato medico di Rossi Anna è scaduto il 14/06/2025.") + tail;
        QTest::newRow("no lesson date, certificate expiring today") << "15/06/2025" << valid << "" << QString();
        // The card is judged on today, so 14/06 is expired even with a valid certificate.
        QTest::newRow("card expired") << valid << "14/06/2025"
                                      << "20/06/2025"
                                      << QStringLiteral("Attenzione: la tessera di Rossi Anna è scaduta il 14/06/2025.") + tail;
        // A card expiring on 16/06, before the lesson on 20/06, is still valid today and asks
        // nothing.
        QTest::newRow("card expiring before the lesson, valid today") << valid << "16/06/2025"
                                                                      << "20/06/2025" << QString();
        // When both dates have passed, one question names both of them.
        QTest::newRow("both")
            << "01/06/2025"
            << "02/06/2025"
            << "20/06/2025"
            << QStringLiteral("Attenzione: il certificato medico di Rossi Anna è scaduto il 01/06/2025 e la tessera è "
                              "scaduta il 02/06/2025.")
                + tail;
        // An empty certificate date and a card dated 31 February both read as no date, and nothing
        // is asked.
        QTest::newRow("dates that do not read") << ""
                                                << "31/02/2025"
                                                << "20/06/2025" << QString();
        // A word where a date should be also asks nothing.
        QTest::newRow("a certificate that does not read, a valid card") << "giugno" << valid << "20/06/2025" << QString();
    }
    void bookingAsksAboutExpiredDates()
    {
        QFETCH(QString, certificate);
        QFETCH(QString, cardExpiry);
        QFETCH(QString, lessonDay);
        QFETCH(QString, question);
        {
            // Writes a member archive holding only Rossi Anna, with the row's expiry dates.
            QFile file(memberArchivePath());
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            TSchedaIscritto m;
            m.Nominativo = QStringLiteral("Rossi Anna");
            m.Cellulare = QStringLiteral("333");
            m.ScadenzaCertificato = certificate;
            m.ScadenzaTessera = cardExpiry;
            file.write(m.toBytes());
        }
        ui<QLineEdit>(card, "txtData")->setText(lessonDay);
        auto* participants = ui<QPlainTextEdit>(card, "txtPartecipanti");
        participants->setPlainText(QStringLiteral("Verdi Ugo"));
        const QString booked = QStringLiteral("Verdi Ugo\n\nRossi Anna (cel. 333)");

        // The first pass answers No and the second Yes; a row with no question stops after the
        // first pass, having booked without asking.
        for (const bool yes : {false, true}) {
            MessageRecorder messages;
            messages.confirmAnswer = yes;
            importMember(0);
            if (question.isEmpty()) {
                QVERIFY(messages.shown.isEmpty());
                QCOMPARE(participants->toPlainText(), booked);
                return;
            }
            QCOMPARE(messages.shown.size(), 1);
            QCOMPARE(messages.lastKind(), MessageKind::ConfirmationDefaultNo);
            QCOMPARE(messages.lastText(), question);
            // No leaves the participants as they were; Yes books as ever.
            QCOMPARE(participants->toPlainText(), yes ? booked : QStringLiteral("Verdi Ugo"));
        }
        // Neither answer saves the course file.
        QCOMPARE(QFileInfo(courseFile()).size(), 0);
    }
};

QTEST_MAIN(TestLessonLists)
#include "tst_lesson_lists.moc"
