/*
 * Exercises the lesson card window itself: opening on a new card, saving new and existing lessons,
 * browsing, duplicating, field defaults and limits, Enter navigation and archive failures. Each
 * test starts a WindowSetFixture dated 20/05/2026 with an empty "Yoga base.gym" course and opens
 * it through openFirstCourse. Saved results are checked byte by byte: field() slices a record by
 * the offsets TSchedaLezione::fields() gives, and stored() builds the padded form expected in each
 * slot. The tests therefore pin the on-disk layout as well as what the window shows, reading
 * messages through MessageRecorder against shared texts such as kInserted and kUpdated.
 */
#include "app/Avvio.h"
#include "app/Password.h"
#include "app/Startup.h"
#include "app/WindowSet.h"
#include "courses/ApriCatalogo.h"
#include "lessons/Corsi.h"
#include "lessons/LessonTestSupport.h"
#include "shell/Calendario.h"
#include "shell/Clock.h"
#include "shell/FormatSettings.h"
#include "shell/Screens.h"
#include "storage/SchedaLezione.h"
#include "support/CardMessages.h"
#include "support/CourseRoad.h"
#include "support/TestSeams.h"
#include "support/WindowControls.h"
#include "support/WindowSetFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextCursor>
#include <QtTest>

#include <memory>

namespace {
const QDate kToday(2026, 5, 20);
// The size of one lesson record in bytes; records sit end to end, so record n, counting from 1,
// starts at (n - 1) * S.
constexpr int S = TSchedaLezione::Size;

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    // A file that cannot be read gives an empty array, which then fails the tests' size checks.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray field(const QByteArray& record, const char* name)
{
    // Finds the field by name in the record layout and returns its slot; an unknown name gives an
    // empty array.
    for (const auto& f : TSchedaLezione::fields()) {
        if (qstrcmp(f.name, name) == 0)
            return record.mid(f.offset, f.bytes);
    }
    return QByteArray();
}

// The array as the format stores a text: its bytes, a zero, zeros to the end.
QByteArray stored(const QByteArray& text, int bytes)
{
    // The text is expected to be no longer than bytes. Each slot is one byte longer than the
    // matching edit's maxLength, for example 121 for a 120-character type, which leaves room for
    // the closing zero.
    return text + QByteArray(bytes - text.size(), '\0');
}
}

class TestLessonWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowSetFixture> m_program;
    // The course card under test, opened afresh in each init.
    TfrmCorsi* w = nullptr;

    QString courseFile() const { return m_program->folder.path(QStringLiteral("Yoga base.gym")); }

    void writeLessons(int count)
    {
        QVERIFY(lessons_test::writeLessons(courseFile(), count));
    }

    // fillValidLesson supplies the values the byte checks below expect, such as "  Pilates" and
    // "9.30".
    void fillValidCard()
    {
        lessons_test::fillValidLesson(w);
    }

    void showCard()
    {
        showScreen(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
    }

private Q_SLOTS:
    void init()
    {
        m_program = std::make_unique<WindowSetFixture>(kToday);
        // An empty course file is created first, so the card opens on an existing course with no
        // lessons.
        QFile course(courseFile());
        QVERIFY(course.open(QIODevice::WriteOnly));
        course.close();
        w = openFirstCourse();
        QVERIFY(QTest::qWaitForWindowActive(w));
    }

    void cleanup()
    {
        m_program.reset();
    }

    void opensOnAnEmptyNewCard()
    {
        QVERIFY(w->isVisible());
        QCOMPARE(ui<QLabel>(w, "lblNome")->text(), QStringLiteral("Yoga base"));
        QCOMPARE(w->windowTitle(), QStringLiteral(" Zefirano - Prenotazione Lezioni"));
        for (QLineEdit* empty : {ui<QLineEdit>(w, "txtTipo"), ui<QLineEdit>(w, "txtData"), ui<QLineEdit>(w, "txtIstruttore"), ui<QLineEdit>(w, "txtLocation"), ui<QLineEdit>(w, "txtNote")})
            QCOMPARE(empty->text(), QString());
        QCOMPARE(ui<QPlainTextEdit>(w, "txtPartecipanti")->toPlainText(), QString());
        // A new card shows "00:00" for the times and "0" for the total.
        QCOMPARE(ui<QLineEdit>(w, "txtOraInizio")->text(), QStringLiteral("00:00"));
        QCOMPARE(ui<QLineEdit>(w, "txtOraFine")->text(), QStringLiteral("00:00"));
        QCOMPARE(ui<QLineEdit>(w, "txtTotale")->text(), QStringLiteral("0"));
        QVERIFY(!ui<QCheckBox>(w, "chkConfermata")->isChecked());
        QCOMPARE(ui<QLabel>(w, "lblPosizione")->text(), QString());
        QCOMPARE(QApplication::focusWidget(), ui<QLineEdit>(w, "txtTipo"));
        QCOMPARE(ui<QLabel>(w, "panInfo")->text(), QStringLiteral("Pronto per archiviare una nuova scheda..."));
        // The date cannot be typed; the tests set it through btnData or from code.
        QVERIFY(ui<QLineEdit>(w, "txtData")->isReadOnly());
        // Each limit is one less than the field's slot in the record: 120 of 121 bytes, 10 of 11,
        // 5 of 6, 500 of 501.
        const QList<QPair<QLineEdit*, int>> lengths = {{ui<QLineEdit>(w, "txtTipo"), 120}, {ui<QLineEdit>(w, "txtData"), 10}, {ui<QLineEdit>(w, "txtOraInizio"), 5}, {ui<QLineEdit>(w, "txtOraFine"), 5}, {ui<QLineEdit>(w, "txtIstruttore"), 120}, {ui<QLineEdit>(w, "txtTotale"), 5}, {ui<QLineEdit>(w, "txtLocation"), 120}, {ui<QLineEdit>(w, "txtNote"), 500}};
        for (const auto& [edit, length] : lengths)
            QCOMPARE(edit->maxLength(), length);
    }

    void saveAppendsThenUpdatesInPlace()
    {
        MessageRecorder messages;
        fillValidCard();
        ui<QToolButton>(w, "cmdSalva")->click();
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.lastKind(), MessageKind::Information);
        QCOMPARE(messages.lastText(), kInserted);
        // The first save appends to the empty file and places the card on record 1.
        QCOMPARE(ui<QLabel>(w, "lblPosizione")->text(), QStringLiteral("1"));

        // The bytes on disk follow the lesson record layout: texts untrimmed,
        // Windows-1252, a zero after each, the memo lines joined by CR LF.
        QByteArray record = fileBytes(courseFile());
        QCOMPARE(record.size(), S);
        QCOMPARE(field(record, "Tipo"), stored("  Pilates", 121));
        QCOMPARE(field(record, "Data"), stored("07/03/2025", 11));
        // The start time is stored just as typed, "9.30", with no reformatting.
        QCOMPARE(field(record, "OraInizio"), stored("9.30", 6));
        QCOMPARE(field(record, "OraFine"), stored("10:30", 6));
        QCOMPARE(field(record, "Istruttore"), stored("Giulia ", 121));
        // The memo's line breaks become CR LF, and the no-break space is kept as one byte.
        QCOMPARE(field(record, "Partecipanti"),
                 stored("Rossi Anna (cel. 333111)\r\nVerdi\xA0Ugo (cel. 333444)\r\n", 5001));
        QCOMPARE(field(record, "Totale"), stored("12", 6));
        QCOMPARE(field(record, "Location"), stored("Sala \xE8", 121));
        QCOMPARE(field(record, "Note"), stored("Portare il tappetino", 501));
        // The ticked box is stored as the confirmed text in three bytes, the last of them a zero.
        QCOMPARE(field(record, "Confermata"), QByteArray("\x53\xEC\x00", 3));

        ui<QCheckBox>(w, "chkConfermata")->setChecked(false);
        ui<QLineEdit>(w, "txtNote")->setText(QStringLiteral("Annullata la musica"));
        // With a position set, saving rewrites that record: the file stays one record long and the
        // position stays at 1.
        ui<QToolButton>(w, "cmdSalva")->click();
        QCOMPARE(messages.shown.size(), 2);
        QCOMPARE(messages.lastKind(), MessageKind::Information);
        QCOMPARE(messages.lastText(), kUpdated);
        QCOMPARE(ui<QLabel>(w, "lblPosizione")->text(), QStringLiteral("1"));
        record = fileBytes(courseFile());
        QCOMPARE(record.size(), S);
        QCOMPARE(field(record, "Note"), stored("Annullata la musica", 501));
        QCOMPARE(field(record, "Confermata"), QByteArray("No\0", 3));
    }

    void saveAppendsAfterTheLastWholeLesson()
    {
        // Four whole records are followed by a 100-byte tail that is not a record.
        writeLessons(4);
        QFile file(courseFile());
        QVERIFY(file.open(QIODevice::Append));
        file.write(QByteArray(100, 'x'));
        file.close();
        MessageRecorder messages;
        fillValidCard();
        ui<QToolButton>(w, "cmdSalva")->click();
        QCOMPARE(messages.lastText(), kInserted);
        // The new lesson goes at 4 * S, after the last whole record, and the file ends at 5 * S,
        // so the tail is gone.
        QCOMPARE(ui<QLabel>(w, "lblPosizione")->text(), QStringLiteral("5"));
        const QByteArray bytes = fileBytes(courseFile());
        QCOMPARE(bytes.size(), 5 * S);
        QCOMPARE(field(bytes.mid(4 * S), "Tipo"), stored("  Pilates", 121));
    }

    // Another program may store the participants with bare line feeds; the
    // card stores CR LF, so the same list grows by one byte a line on saving.
    void participantsThatNoLongerFitAreNeverCut_data()
    {
        QTest::addColumn<int>("count");  // names of eight characters
        QTest::addColumn<int>("extra");  // characters added to the last name
        QTest::addColumn<bool>("duplicated");
        QTest::addColumn<int>("storedSize");
        // 555 names of 8 characters with 554 breaks make 4440 + 554 = 4994 bytes with LF, but 4440
        // + 1108 = 5548 with CR LF.
        QTest::newRow("555 names saved over themselves") << 555 << 0 << false << 5548;
        QTest::newRow("555 names saved as a copy") << 555 << 0 << true << 5548;
        // 500 names with 3 extra characters give 4003 + 499 * 2 = 5001, one over the 5000 limit.
        QTest::newRow("one byte too many") << 500 << 3 << false << 5001;
        // With 2 extra characters the total is exactly 5000.
        QTest::newRow("the longest list that fits") << 500 << 2 << false << 5000;
    }
    void participantsThatNoLongerFitAreNeverCut()
    {
        QFETCH(int, count);
        QFETCH(int, extra);
        QFETCH(bool, duplicated);
        QFETCH(int, storedSize);
        QStringList names;
        for (int i = 1; i <= count; ++i)
            names.append(QStringLiteral("Socio%1").arg(i, 3, 10, QLatin1Char('0')));
        names.last() += QString(extra, QLatin1Char('x'));
        TSchedaLezione lesson = lessons_test::lessonNumber(1);
        // The names are joined with bare LF, as another program might store them.
        lesson.Partecipanti = names.join(QLatin1Char('\n'));
        {
            QFile file(courseFile());
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(lesson.toBytes());
        }
        const QByteArray before = fileBytes(courseFile());
        MessageRecorder messages;
        ui<QToolButton>(w, "cmdPrimo")->click();
        // A duplicate loses its date, so one is set before the copy is saved as a new lesson.
        if (duplicated) {
            ui<QToolButton>(w, "cmdDuplica")->click();
            ui<QLineEdit>(w, "txtData")->setText(QStringLiteral("21/05/2026"));
        }
        const qsizetype shownBefore = messages.shown.size();
        ui<QToolButton>(w, "cmdSalva")->click();
        QCOMPARE(messages.shown.size(), shownBefore + 1);
        // The list as the card would store it, with CR LF; the names are ASCII, so toLatin1 gives
        // one byte per character.
        const QByteArray storedList = names.join(QStringLiteral("\r\n")).toLatin1();
        QCOMPARE(storedList.size(), storedSize);
        if (storedSize <= 5000) {
            QCOMPARE(messages.lastKind(), MessageKind::Information);
            // A list that fits is saved whole and padded in its 5001-byte slot.
            QCOMPARE(field(fileBytes(courseFile()), "Partecipanti"), stored(storedList, 5001));
            return;
        }
        // A list that is too long is refused with a warning that names its stored size. The file
        // stays byte for byte as before, the position is kept (empty for a copy), the memo keeps
        // the full list, and focus goes to it.
        QCOMPARE(messages.lastKind(), MessageKind::Warning);
        QCOMPARE(messages.lastText(),
                 QStringLiteral("Attenzione: l'elenco dei partecipanti occupa %1 caratteri e supera il massimo di "
                                "5000 (ogni a capo conta per due caratteri), quindi non può essere salvato per intero."
                                "\r\n\r\nLa scheda non è stata salvata: accorciare l'elenco e premere di nuovo Salva.")
                     .arg(storedSize));
        QCOMPARE(fileBytes(courseFile()), before);
        QCOMPARE(ui<QLabel>(w, "lblPosizione")->text(), duplicated ? QString() : QStringLiteral("1"));
        QCOMPARE(ui<QPlainTextEdit>(w, "txtPartecipanti")->toPlainText(), names.join(QLatin1Char('\n')));
        QCOMPARE(QApplication::focusWidget(), ui<QPlainTextEdit>(w, "txtPartecipanti"));
    }

    void requiredFieldsInOrder()
    {
        MessageRecorder messages;
        // The times are emptied from code rather than by leaving the fields, so no default fills
        // them before the save.
        ui<QLineEdit>(w, "txtOraInizio")->setText(QString());
        ui<QLineEdit>(w, "txtOraFine")->setText(QString());
        ui<QToolButton>(w, "cmdSalva")->click();
        // The type is checked first.
        QCOMPARE(messages.lastText(),
                 QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il tipo di lezione."));
        // Loaded empty times (not left by the user) are caught in their turn.
        ui<QLineEdit>(w, "txtTipo")->setText(QStringLiteral("Yoga"));
        ui<QLineEdit>(w, "txtData")->setText(QStringLiteral("01/01/2026"));
        // Focus starts on the type, so the move to the start time can only come from the save's
        // check.
        ui<QLineEdit>(w, "txtTipo")->setFocus();
        ui<QToolButton>(w, "cmdSalva")->click();
        QCOMPARE(messages.lastText(),
                 QStringLiteral("Attenzione: per salvare la scheda è necessario indicare l'ora di inizio lezione."));
        QCOMPARE(QApplication::focusWidget(), ui<QLineEdit>(w, "txtOraInizio"));
        // "9" passes the start-time check, so the end time is checked next.
        ui<QLineEdit>(w, "txtOraInizio")->setText(QStringLiteral("9"));
        ui<QLineEdit>(w, "txtTipo")->setFocus();
        ui<QToolButton>(w, "cmdSalva")->click();
        QCOMPARE(messages.lastText(),
                 QStringLiteral("Attenzione: per salvare la scheda è necessario indicare l'ora di fine lezione."));
        QCOMPARE(QApplication::focusWidget(), ui<QLineEdit>(w, "txtOraFine"));
        // None of the failed saves wrote anything.
        QCOMPARE(QFileInfo(courseFile()).size(), 0);
    }

    void leftFieldsAreNormalisedBeforeTheTest_data()
    {
        QTest::addColumn<QString>("fieldName");
        QTest::addColumn<QString>("becomes");
        // A field left blank gets its default before the checks: "0:00" for the times and "0" for
        // the total.
        QTest::newRow("start time") << "txtOraInizio"
                                    << "0:00";
        QTest::newRow("end time") << "txtOraFine"
                                  << "0:00";
        QTest::newRow("total") << "txtTotale"
                               << "0";
    }
    void leftFieldsAreNormalisedBeforeTheTest()
    {
        QFETCH(QString, fieldName);
        QFETCH(QString, becomes);
        MessageRecorder messages;
        fillValidCard();
        auto* edit = w->findChild<QLineEdit*>(fieldName);
        edit->setFocus();
        QCOMPARE(QApplication::focusWidget(), edit);
        // A single space counts as blank.
        edit->setText(QStringLiteral(" "));
        ui<QToolButton>(w, "cmdSalva")->click();
        QCOMPARE(edit->text(), becomes);
        QCOMPARE(messages.lastText(), kInserted);
        // After a successful save, focus lands on btnFocus.
        QCOMPARE(QApplication::focusWidget(), ui<QPushButton>(w, "btnFocus"));
        const QByteArray record = fileBytes(courseFile());
        const char* name = fieldName == QLatin1String("txtTotale") ? "Totale"
            : fieldName == QLatin1String("txtOraInizio")           ? "OraInizio"
                                                                   : "OraFine";
        // The default is what gets saved, in the field's 6-byte slot.
        QCOMPARE(field(record, name), stored(becomes.toLatin1(), 6));
    }

    void leavingAnEmptiedFieldSetsItsDefault()
    {
        ui<QLineEdit>(w, "txtOraFine")->setFocus();
        ui<QLineEdit>(w, "txtOraFine")->clear();
        // Enter leaves the emptied end time for the instructor and fills in "0:00", not the
        // "00:00" a new card shows.
        QTest::keyClick(ui<QLineEdit>(w, "txtOraFine"), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), ui<QLineEdit>(w, "txtIstruttore"));
        QCOMPARE(ui<QLineEdit>(w, "txtOraFine")->text(), QStringLiteral("0:00"));
        ui<QLineEdit>(w, "txtTotale")->setFocus();
        ui<QLineEdit>(w, "txtTotale")->clear();
        // Leaving the field through a focus change also fills in the total's default.
        ui<QLineEdit>(w, "txtNote")->setFocus();
        QCOMPARE(ui<QLineEdit>(w, "txtTotale")->text(), QStringLiteral("0"));
    }

    void browsingFillsEveryFieldUntrimmed()
    {
        TSchedaLezione lesson = lessons_test::lessonNumber(1);
        // Spaces and blank lines are kept as stored.
        lesson.Tipo = QStringLiteral("  Yoga  ");
        lesson.Partecipanti = QStringLiteral("Anna\r\n\r\nBruno");
        TSchedaLezione odd = lessons_test::lessonNumber(2);
        odd.Confermata = QStringLiteral("Forse");
        QFile file(courseFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(lesson.toBytes());
        file.write(odd.toBytes());
        file.close();

        ui<QToolButton>(w, "cmdPrimo")->click();
        QCOMPARE(ui<QLineEdit>(w, "txtTipo")->text(), QStringLiteral("  Yoga  "));
        QCOMPARE(ui<QLineEdit>(w, "txtData")->text(), lesson.Data);
        QCOMPARE(ui<QLineEdit>(w, "txtOraInizio")->text(), lesson.OraInizio);
        QCOMPARE(ui<QLineEdit>(w, "txtIstruttore")->text(), lesson.Istruttore);
        // CR LF from the file shows as LF in the memo.
        QCOMPARE(ui<QPlainTextEdit>(w, "txtPartecipanti")->toPlainText(), QStringLiteral("Anna\n\nBruno"));
        QCOMPARE(ui<QLineEdit>(w, "txtTotale")->text(), lesson.Totale);
        QCOMPARE(ui<QLineEdit>(w, "txtLocation")->text(), lesson.Location);
        // lessonNumber(1) loads with the box ticked.
        QVERIFY(ui<QCheckBox>(w, "chkConfermata")->isChecked());
        // Neither "Sì" nor "No": the box stays as the previous lesson left it.
        ui<QToolButton>(w, "cmdAvanti")->click();
        QCOMPARE(ui<QLabel>(w, "lblPosizione")->text(), QStringLiteral("2"));
        QVERIFY(ui<QCheckBox>(w, "chkConfermata")->isChecked());
    }

    void duplicateMakesANewLessonAndLeavesTheOriginal()
    {
        writeLessons(6);
        const QByteArray lesson4 = fileBytes(courseFile()).mid(3 * S, S);
        MessageRecorder messages;
        // Browsing moves on from the position the label shows: from 3, Avanti loads record 4.
        ui<QLabel>(w, "lblPosizione")->setText(QStringLiteral("3"));
        ui<QToolButton>(w, "cmdAvanti")->click();
        QCOMPARE(ui<QLabel>(w, "lblPosizione")->text(), QStringLiteral("4"));
        QVERIFY(ui<QCheckBox>(w, "chkConfermata")->isChecked());

        // Duplicating turns the card into a new lesson: no position, no date, box unticked and
        // focus on the date, with the other fields kept.
        ui<QToolButton>(w, "cmdDuplica")->click();
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.lastKind(), MessageKind::Information);
        QCOMPARE(messages.lastText(), kDuplicated);
        QCOMPARE(ui<QLabel>(w, "lblPosizione")->text(), QString());
        QCOMPARE(ui<QLineEdit>(w, "txtData")->text(), QString());
        QVERIFY(!ui<QCheckBox>(w, "chkConfermata")->isChecked());
        QCOMPARE(QApplication::focusWidget(), ui<QLineEdit>(w, "txtData"));
        QCOMPARE(ui<QLineEdit>(w, "txtTipo")->text(), QStringLiteral("Lezione 4"));

        ui<QToolButton>(w, "btnData")->click();
        // btnData writes today, 20/05/2026.
        QCOMPARE(ui<QLineEdit>(w, "txtData")->text(), QStringLiteral("20/05/2026"));
        ui<QToolButton>(w, "cmdSalva")->click();
        QCOMPARE(messages.lastText(), kInserted);
        // Saved as a new lesson, the copy goes at the end: record 7 after six.
        QCOMPARE(ui<QLabel>(w, "lblPosizione")->text(), QStringLiteral("7"));

        const QByteArray bytes = fileBytes(courseFile());
        QCOMPARE(bytes.size(), 7 * S);
        // Record 4 is left byte for byte unchanged.
        QCOMPARE(bytes.mid(3 * S, S), lesson4);
        const TSchedaLezione copy = TSchedaLezione::fromBytes(bytes.mid(6 * S, S));
        const TSchedaLezione original = TSchedaLezione::fromBytes(lesson4);
        QCOMPARE(copy.Partecipanti, original.Partecipanti);
        QCOMPARE(copy.Tipo, original.Tipo);
        QCOMPARE(copy.Location, original.Location);
        QCOMPARE(copy.Data, QStringLiteral("20/05/2026"));
        // The copy is stored as unconfirmed.
        QCOMPARE(copy.confirmed(), std::optional<bool>(false));
    }

    void newCardStartsOver()
    {
        writeLessons(2);
        // cmdUltimo loads the last record, 2 of 2.
        ui<QToolButton>(w, "cmdUltimo")->click();
        QCOMPARE(ui<QLabel>(w, "lblPosizione")->text(), QStringLiteral("2"));
        // Nuovo clears the card back to the new-card defaults, focus on the type included.
        ui<QToolButton>(w, "cmdNuovo")->click();
        QCOMPARE(ui<QLabel>(w, "lblPosizione")->text(), QString());
        QCOMPARE(ui<QLineEdit>(w, "txtTipo")->text(), QString());
        QCOMPARE(ui<QPlainTextEdit>(w, "txtPartecipanti")->toPlainText(), QString());
        QCOMPARE(ui<QLineEdit>(w, "txtOraFine")->text(), QStringLiteral("00:00"));
        QCOMPARE(ui<QLineEdit>(w, "txtTotale")->text(), QStringLiteral("0"));
        QVERIFY(!ui<QCheckBox>(w, "chkConfermata")->isChecked());
        QCOMPARE(QApplication::focusWidget(), ui<QLineEdit>(w, "txtTipo"));
    }

    void archiveFailures()
    {
        // A folder standing where the course file should be: opening fails.
        QVERIFY(QDir(m_program->folder.dir.path()).mkdir(QStringLiteral("Rotto.gym")));
        // lblFile points the card at the folder rather than the course file.
        ui<QLabel>(w, "lblFile")->setText(m_program->folder.path(QStringLiteral("Rotto.gym")));
        MessageRecorder messages;
        fillValidCard();
        // Saving a new card fails with a plain message; the position stays empty and the typed
        // values stay.
        ui<QToolButton>(w, "cmdSalva")->click();
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.lastKind(), MessageKind::Plain);
        QCOMPARE(messages.lastText(), kArchiveAccess);
        QCOMPARE(ui<QLabel>(w, "lblPosizione")->text(), QString());
        QCOMPARE(ui<QLineEdit>(w, "txtTipo")->text(), QStringLiteral("  Pilates"));

        // An update fails the same way and keeps position 3.
        ui<QLabel>(w, "lblPosizione")->setText(QStringLiteral("3"));
        ui<QToolButton>(w, "cmdSalva")->click();
        QCOMPARE(messages.lastKind(), MessageKind::Plain);
        QCOMPARE(ui<QLabel>(w, "lblPosizione")->text(), QStringLiteral("3"));

        // Browsing fails with an error-kind message instead, and leaves the card as it was.
        ui<QToolButton>(w, "cmdPrimo")->click();
        QCOMPARE(messages.shown.size(), 3);
        QCOMPARE(messages.lastKind(), MessageKind::Error);
        QCOMPARE(messages.lastText(), kArchiveAccess);
        QCOMPARE(ui<QLineEdit>(w, "txtTipo")->text(), QStringLiteral("  Pilates"));
        QCOMPARE(ui<QLabel>(w, "lblPosizione")->text(), QStringLiteral("3"));
    }

    void browsingAMissingCourseFileCreatesItEmpty()
    {
        // Browsing a course whose file is missing reports the empty archive and leaves an empty
        // file behind.
        QVERIFY(QFile::remove(courseFile()));
        MessageRecorder messages;
        ui<QToolButton>(w, "cmdUltimo")->click();
        QCOMPARE(messages.lastText(), kEmptyArchive);
        QVERIFY(QFileInfo(courseFile()).isFile());
        QCOMPARE(QFileInfo(courseFile()).size(), 0);
    }

    void totalAcceptsOnlyDigits()
    {
        ui<QLineEdit>(w, "txtTotale")->setFocus();
        ui<QLineEdit>(w, "txtTotale")->clear();
        // Only digits are kept, so "1a -2,+" gives "12".
        QTest::keyClicks(ui<QLineEdit>(w, "txtTotale"), QStringLiteral("1a -2,+"));
        QCOMPARE(ui<QLineEdit>(w, "txtTotale")->text(), QStringLiteral("12"));
        QTest::keyClick(ui<QLineEdit>(w, "txtTotale"), Qt::Key_Tab);
        QTest::keyClick(ui<QLineEdit>(w, "txtTotale"), Qt::Key_Home);
        QTest::keyClick(ui<QLineEdit>(w, "txtTotale"), Qt::Key_3);
        QCOMPARE(ui<QLineEdit>(w, "txtTotale")->text(), QStringLiteral("123"));
        QCOMPARE(QApplication::focusWidget(), ui<QLineEdit>(w, "txtTotale"));
        // From "123" with the cursor at the end, Left then Backspace removes the 2.
        QTest::keyClick(ui<QLineEdit>(w, "txtTotale"), Qt::Key_Left);
        QTest::keyClick(ui<QLineEdit>(w, "txtTotale"), Qt::Key_Backspace);
        QCOMPARE(ui<QLineEdit>(w, "txtTotale")->text(), QStringLiteral("13"));
        // Enter moves on to the location.
        QTest::keyClick(ui<QLineEdit>(w, "txtTotale"), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), ui<QLineEdit>(w, "txtLocation"));
    }

    void enterWalksTheCard_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        // The participants have no row because Enter starts a line there; the instructor's Enter
        // leads into them.
        QTest::newRow("type") << "txtTipo"
                              << "txtData";
        QTest::newRow("date") << "txtData"
                              << "txtOraInizio";
        QTest::newRow("start") << "txtOraInizio"
                               << "txtOraFine";
        QTest::newRow("end") << "txtOraFine"
                             << "txtIstruttore";
        // Enter goes from the instructor into the participants, while the total's Enter goes to
        // the location.
        QTest::newRow("instructor") << "txtIstruttore"
                                    << "txtPartecipanti";
        QTest::newRow("total") << "txtTotale"
                               << "txtLocation";
        QTest::newRow("location") << "txtLocation"
                                  << "txtNote";
        // Enter on the notes wraps back to the type.
        QTest::newRow("notes, back to the top") << "txtNote"
                                                << "txtTipo";
    }
    void enterWalksTheCard()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        auto* field = w->findChild<QWidget*>(from);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget()->objectName(), to);
    }

    void enterInTheParticipantsStartsALine()
    {
        ui<QPlainTextEdit>(w, "txtPartecipanti")->setFocus();
        QTest::keyClicks(ui<QPlainTextEdit>(w, "txtPartecipanti"), QStringLiteral("Anna"));
        QTest::keyClick(ui<QPlainTextEdit>(w, "txtPartecipanti"), Qt::Key_Return);
        QTest::keyClicks(ui<QPlainTextEdit>(w, "txtPartecipanti"), QStringLiteral("Bruno"));
        QCOMPARE(ui<QPlainTextEdit>(w, "txtPartecipanti")->toPlainText(), QStringLiteral("Anna\nBruno"));
        QCOMPARE(QApplication::focusWidget(), ui<QPlainTextEdit>(w, "txtPartecipanti"));
    }

    void participantsAreLimitedToTheirField()
    {
        ui<QPlainTextEdit>(w, "txtPartecipanti")->setFocus();
        ui<QPlainTextEdit>(w, "txtPartecipanti")->insertPlainText(QString(4990, QLatin1Char('a')));
        // 4990 characters plus four breaks at two each count 4998, so only two of the ten b fit.
        ui<QPlainTextEdit>(w, "txtPartecipanti")->insertPlainText(QStringLiteral("\n\n\n\nbbbbbbbbbb"));
        // Each line break counts as the two characters it is stored as.
        QCOMPARE(ui<QPlainTextEdit>(w, "txtPartecipanti")->toPlainText(), QString(4990, QLatin1Char('a')) + QStringLiteral("\n\n\n\nbb"));
        QTest::keyClicks(ui<QPlainTextEdit>(w, "txtPartecipanti"), QStringLiteral("ccc"));
        // "ccc" is refused: 4990 + 4 + 2 characters are on screen, counted as 5000.
        QCOMPARE(ui<QPlainTextEdit>(w, "txtPartecipanti")->toPlainText().size(), 4996);
        // Backspace frees one place, which "d" takes.
        QTest::keyClick(ui<QPlainTextEdit>(w, "txtPartecipanti"), Qt::Key_Backspace);
        QTest::keyClicks(ui<QPlainTextEdit>(w, "txtPartecipanti"), QStringLiteral("d"));
        QVERIFY(ui<QPlainTextEdit>(w, "txtPartecipanti")->toPlainText().endsWith(QStringLiteral("\nbd")));
    }

    // However the participants come, typed or pasted, into an empty list,
    // over the whole list or at its end, what goes past the limit is cut from
    // the end of what came in, a line break counting as two characters.
    void participantsAreCutAtTheLimit_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("after");
        // Lines of 48 characters and a break: a hundred fill the list exactly.
        const auto lines = [](int first, int count) {
            QString text;
            for (int i = first; i < first + count; ++i)
                text += QStringLiteral("Socio %1").arg(i, 3, 10, QLatin1Char('0')).leftJustified(48, QLatin1Char('.')) + QLatin1Char('\n');
            return text;
        };
        const QString digits = QStringLiteral("0123456789").repeated(5);
        // Of 150 pasted lines, the first 100 fit.
        QTest::newRow("pasted into an empty list") << QString() << "paste" << lines(1, 150) << lines(1, 100);
        // Pasting over a selection of everything replaces the ten lines, so 100 of the new ones
        // fit.
        QTest::newRow("pasted over the whole list") << lines(1, 10) << "paste over all" << lines(201, 150) << lines(201, 100);
        // The 60 lines already there use 3000, so 40 of the 50 pasted fit.
        QTest::newRow("pasted at the end") << lines(1, 60) << "paste" << lines(201, 50) << lines(1, 60) + lines(201, 40);
        // 99 lines and "abc" use 4953, which leaves room for 47 digits.
        QTest::newRow("typed at the end") << lines(1, 99) + QStringLiteral("abc") << "type" << digits
                                          << lines(1, 99) + QStringLiteral("abc") + digits.left(47);
        // 99 lines and 49 x use 4999. The break needs two places and is refused, "y" takes the
        // last place, and "z" is refused.
        QTest::newRow("a line break typed at the limit")
            << lines(1, 99) + QString(49, QLatin1Char('x')) << "type" << QStringLiteral("\nyz")
            << lines(1, 99) + QString(49, QLatin1Char('x')) + QLatin1Char('y');
    }
    void participantsAreCutAtTheLimit()
    {
        QFETCH(QString, before);
        QFETCH(QString, how);
        QFETCH(QString, input);
        QFETCH(QString, after);
        // The cut works on places inside the text only.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("QTextCursor")));
        QPlainTextEdit* memo = ui<QPlainTextEdit>(w, "txtPartecipanti");
        memo->setPlainText(before);
        memo->setFocus();
        memo->moveCursor(QTextCursor::End);
        if (how == QLatin1String("type")) {
            // Typed one character at a time, with a break sent as the Return key.
            for (const QChar typed : input) {
                if (typed == QLatin1Char('\n'))
                    QTest::keyClick(memo, Qt::Key_Return);
                else
                    QTest::keyClicks(memo, QString(typed));
            }
        } else {
            // The paste goes through the system clipboard.
            QApplication::clipboard()->setText(input);
            if (how == QLatin1String("paste over all"))
                QTest::keySequence(memo, QKeySequence::SelectAll);
            QTest::keySequence(memo, QKeySequence::Paste);
        }
        QCOMPARE(memo->toPlainText(), after);
        // The cursor ends right after the last character kept.
        QCOMPARE(memo->textCursor().position(), after.size());
    }

    void todayButtonAlwaysWritesSlashes()
    {
        // Whatever the date held, btnData replaces it with today as day/month/year with slashes.
        ui<QLineEdit>(w, "txtData")->setText(QStringLiteral("01/01/2000"));
        ui<QToolButton>(w, "btnData")->click();
        QCOMPARE(ui<QLineEdit>(w, "txtData")->text(), QStringLiteral("20/05/2026"));
    }

    void confirmedReadsAsACheckBox()
    {
        // Dark pixels of the box's indicator, left of its text: a drawn frame
        // when unticked, the frame and a mark when ticked.
        const auto darkInIndicator = [this] {
            QStyleOptionButton option;
            option.initFrom(ui<QCheckBox>(w, "chkConfermata"));
            const QRect box = ui<QCheckBox>(w, "chkConfermata")->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, ui<QCheckBox>(w, "chkConfermata"));
            const QImage shot = ui<QCheckBox>(w, "chkConfermata")->grab().toImage();
            int dark = 0;
            // A pixel counts as dark when its gray level is below 110; pixels of the indicator
            // outside the grabbed image are skipped.
            for (int y = box.top(); y <= box.bottom(); ++y) {
                for (int x = box.left(); x <= box.right(); ++x)
                    dark += shot.rect().contains(x, y) && qGray(shot.pixel(x, y)) < 110;
            }
            return dark;
        };
        // The box's place on the card is fixed.
        QCOMPARE(ui<QCheckBox>(w, "chkConfermata")->geometry(), QRect(848, 584, 114, 30));
        ui<QCheckBox>(w, "chkConfermata")->setChecked(false);
        const int unticked = darkInIndicator();
        ui<QCheckBox>(w, "chkConfermata")->setChecked(true);
        const int ticked = darkInIndicator();
        // An unticked indicator needs at least 40 dark pixels, and a ticked one at least 15 more.
        QVERIFY2(unticked >= 40, qPrintable(QString::number(unticked)));
        QVERIFY2(ticked >= unticked + 15, qPrintable(QStringLiteral("%1 vs %2").arg(ticked).arg(unticked)));
    }

    void closingReturnsToTheLauncherAndStartsOverNextTime()
    {
        writeLessons(1);
        ui<QToolButton>(w, "cmdPrimo")->click();
        QCOMPARE(ui<QLabel>(w, "lblPosizione")->text(), QStringLiteral("1"));
        // Esci hides the card and shows the launcher; reopening the course through the catalogue
        // shows the same window reset to a new card.
        ui<QToolButton>(w, "cmdEsci")->click();
        QVERIFY(!w->isVisible());
        QVERIFY(frmAvvio()->isVisible());
        ui<QToolButton>(frmAvvio(), "imgApp03")->click();
        ui<QListWidget>(frmApriCatalogo(), "lstFiles")->item(0)->setSelected(true);
        ui<QToolButton>(frmApriCatalogo(), "btnApri")->click();
        QVERIFY(w->isVisible());
        QCOMPARE(ui<QLabel>(w, "lblPosizione")->text(), QString());
        QCOMPARE(ui<QLineEdit>(w, "txtTipo")->text(), QString());
    }
};

QTEST_MAIN(TestLessonWindow)
#include "tst_lesson_window.moc"
