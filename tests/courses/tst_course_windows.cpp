/*
 * Drives the launcher's course windows as a user would and checks the messages, the files in the
 * program folder and which windows are visible. init makes a fresh WindowSetFixture with a fixed
 * date before each test and cleanup destroys it, so every test starts from an empty folder.
 * openCreation and openList first show the launcher and press its buttons imgApp02 and imgApp03,
 * then return the window those buttons bring up. A MessageRecorder records the kind and text of
 * each message shown and, through confirmAnswer, sets the reply to a confirmation.
 */
#include "app/Avvio.h"
#include "app/Password.h"
#include "app/Startup.h"
#include "app/WindowSet.h"
#include "courses/ApriCatalogo.h"
#include "courses/CreaCatalogo.h"
#include "lessons/Corsi.h"
#include "shell/Clock.h"
#include "shell/Screens.h"
#include "storage/SchedaLezione.h"
#include "support/TestSeams.h"
#include "support/WindowControls.h"
#include "support/WindowSetFixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QtTest>

#include <memory>

namespace {
// The expected texts are compared whole, including the \r\n\r\n breaks between paragraphs, so any
// change of wording in the windows must be matched here.
const QString kNoName = QStringLiteral("Attenzione: per creare l'archivio del corso è necessario indicarne il nome.");
const QString kUsed = QStringLiteral(
    "Attenzione: il nome assegnato al corso è già stato utilizzato in precedenza.\r\n\r\nInserire un nome diverso "
    "oppure, se si desidera aprire un corso già creato, premere il pulsante Prenotazione lezioni.");
const QString kNotAFileName = QStringLiteral(
    "Attenzione: il nome del corso non può contenere i caratteri / e \\ né caratteri invisibili come tabulazioni "
    "o a capo, e non può essere formato soltanto da \".\" o \"..\".\r\n\r\nInserire un nome diverso.");
const QString kCreated = QStringLiteral(
    "Il file di archivio relativo al nuovo corso è stato creato con successo.\r\n\r\n"
    "E' ora possibile visualizzarlo nell'elenco degli archivi esistenti.");
const QString kListEmpty = QStringLiteral("Attenzione: l'elenco non contiene nessun corso.");
const QString kSelectToOpen = QStringLiteral(
    "Attenzione: selezionare il corso di interesse dall'elenco prima di premere il pulsante Apri archivio.");
const QString kSelectToDelete = QStringLiteral(
    "Attenzione: selezionare dall'elenco l'archivio da eliminare prima di premere il pulsante del cestino.");
const QString kConfirmDelete = QStringLiteral(
    "Si sta per eliminare l'archivio del corso selezionato. Si ricorda che il file eliminato non potrà essere "
    "recuperato.\r\n\r\nSi conferma l'eliminazione dell'archivio?");
const QString kDeleted = QStringLiteral("L'archivio del corso è stato eliminato con successo.");

// Types each character as a key of its own, whatever the keyboard layout.
void typeKeys(QWidget* widget, const QString& text)
{
    // Each event carries the character only as its text, with Qt::Key_unknown as key code, so the
    // field's key filter judges exactly that text.
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Texts in row order, so comparisons also check the sort.
QStringList itemTexts(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}
}

class TestCourseWindows : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowSetFixture> m_program;

    // Hidden files and directories count too, sorted by name, so a leftover temporary file or a
    // directory from a failed step shows in the comparisons.
    QStringList folderEntries() const
    {
        return QDir(m_program->folder.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }

    // Creates an empty file, or empties an existing one, in the program folder.
    void touch(const QString& name)
    {
        QFile file(m_program->folder.path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    // Later checks in createsTheTrimmedNameAsAnEmptyFile keep using the first returned pointer
    // after a second call.
    TfrmCreaCatalogo* openCreation()
    {
        showScreen(frmAvvio());
        ui<QToolButton>(frmAvvio(), "imgApp02")->click();
        return frmCreaCatalogo();
    }

    TfrmApriCatalogo* openList()
    {
        showScreen(frmAvvio());
        ui<QToolButton>(frmAvvio(), "imgApp03")->click();
        return frmApriCatalogo();
    }

    // Exact matching keeps " Yoga.gym" and "Yoga.gym" apart; the count check fails if the row is
    // missing or appears twice.
    void select(TfrmApriCatalogo* w, const QString& text)
    {
        const QList<QListWidgetItem*> found = ui<QListWidget>(w, "lstFiles")->findItems(text, Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        found.first()->setSelected(true);
    }

private Q_SLOTS:
    void init()
    {
        // 20 May 2026 is also the date typed on the lesson card in listedNamesAreUsedExactly.
        m_program = std::make_unique<WindowSetFixture>(QDate(2026, 5, 20));
    }

    void cleanup()
    {
        m_program.reset();
    }

    void createsTheTrimmedNameAsAnEmptyFile()
    {
        MessageRecorder messages;
        TfrmCreaCatalogo* w = openCreation();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QCOMPARE(QApplication::focusWidget(), ui<QLineEdit>(w, "txtFile"));
        // The focus highlight keeps the name's large bold face.
        QCOMPARE(ui<QLineEdit>(w, "txtFile")->font().family(), QStringLiteral("Verdana"));
        QVERIFY(ui<QLineEdit>(w, "txtFile")->font().bold());
        // Blanks are typed on both sides; the file is named from the trimmed text, and lblFile
        // shows its full path.
        QTest::keyClicks(ui<QLineEdit>(w, "txtFile"), QStringLiteral("  Pilates  "));
        ui<QToolButton>(w, "btnApplica")->click();

        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.lastKind(), MessageKind::Information);
        QCOMPARE(messages.lastText(), kCreated);
        QCOMPARE(folderEntries(), QStringList{QStringLiteral("Pilates.gym")});
        QCOMPARE(QFileInfo(m_program->folder.path(QStringLiteral("Pilates.gym"))).size(), 0);
        QCOMPARE(ui<QLabel>(w, "lblFile")->text(), programFolder() + QStringLiteral("Pilates.gym"));
        // After success the creation window is gone and only the launcher shows.
        QCOMPARE(visibleWindows(), QList<QWidget*>{frmAvvio()});

        // Every showing starts from an empty field with the focus.
        openCreation();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QCOMPARE(ui<QLineEdit>(w, "txtFile")->text(), QString());
        QCOMPARE(QApplication::focusWidget(), ui<QLineEdit>(w, "txtFile"));
    }

    void keyFilterSwallowsItsThirteenCharacters()
    {
        TfrmCreaCatalogo* w = openCreation();
        // The colon is dropped as it is typed, so "Yoga: base" becomes "Yoga base"; typeKeys then
        // sends all thirteen refused characters and a '|' between 'a' and 'b', and only the bar
        // survives. The 250 limit still allows names too long for the file system, as
        // creationFailureIsReportedAndLeavesNothing uses.
        QTest::keyClicks(ui<QLineEdit>(w, "txtFile"), QStringLiteral("Yoga: base"));
        QCOMPARE(ui<QLineEdit>(w, "txtFile")->text(), QStringLiteral("Yoga base"));
        ui<QLineEdit>(w, "txtFile")->clear();
        typeKeys(ui<QLineEdit>(w, "txtFile"), QStringLiteral("a\"*/:<>?\\°ÇÑçñ|b"));
        QCOMPARE(ui<QLineEdit>(w, "txtFile")->text(), QStringLiteral("a|b"));
        QCOMPARE(ui<QLineEdit>(w, "txtFile")->maxLength(), 250);
    }

    void refusals_data()
    {
        // focusToField says where focus should be after the warning: back in the name field for a
        // missing or unusable name, but left on Cancel for a used name, as " yoga" against
        // Yoga.gym.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("focusToField");
        QTest::newRow("blanks only") << "   " << kNoName << true;
        QTest::newRow("used, other letter case") << " yoga" << kUsed << false;
        QTest::newRow("pasted path up") << "../Fuori" << kNotAFileName << true;
        QTest::newRow("pasted backslash") << "a\\b" << kNotAFileName << true;
        QTest::newRow("dot dot") << ".." << kNotAFileName << true;
        QTest::newRow("dot") << "." << kNotAFileName << true;
        QTest::newRow("pasted NUL") << QStringLiteral("Corso") + QChar(0) + QStringLiteral("abc") << kNotAFileName << true;
        QTest::newRow("pasted line feed") << "Corso\nabc" << kNotAFileName << true;
        QTest::newRow("pasted escape") << "Corso\x1b"
                                          "abc"
                                       << kNotAFileName << true;
        // Names that would show in the list just as "Yoga" does.
        QTest::newRow("pasted C1 control") << QStringLiteral("Yoga\u0085") << kNotAFileName << true;
        QTest::newRow("pasted zero-width space") << QStringLiteral("Yo\u200Bga") << kNotAFileName << true;
        QTest::newRow("pasted byte order mark") << QStringLiteral("\uFEFFYoga") << kNotAFileName << true;
        QTest::newRow("pasted right-to-left override") << QStringLiteral("\u202Eagoy") << kNotAFileName << true;
    }
    void refusals()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(bool, focusToField);
        touch(QStringLiteral("Yoga.gym"));
        // The parent folder is listed before and after, because "../Fuori" would land beside the
        // program folder rather than in it.
        QDir parent(m_program->folder.dir.path());
        parent.cdUp();
        const QStringList parentBefore = parent.entryList();
        MessageRecorder messages;
        TfrmCreaCatalogo* w = openCreation();
        QVERIFY(QTest::qWaitForWindowActive(w));
        // Pasted text passes the key filter.
        ui<QLineEdit>(w, "txtFile")->setText(typed);
        // Focus goes to Cancel first since click() does not move it; otherwise the focus check
        // could not tell whether the window returned focus to the field.
        ui<QToolButton>(w, "btnAnnulla")->setFocus();
        ui<QToolButton>(w, "btnApplica")->click();

        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.lastKind(), MessageKind::Warning);
        QCOMPARE(messages.lastText(), message);
        // The field keeps the text unchanged for correction, and the window stays open.
        QCOMPARE(ui<QLineEdit>(w, "txtFile")->text(), typed);
        QVERIFY(w->isVisible());
        QCOMPARE(QApplication::focusWidget() == ui<QLineEdit>(w, "txtFile"), focusToField);
        QCOMPARE(folderEntries(), QStringList{QStringLiteral("Yoga.gym")});
        QCOMPARE(parent.entryList(), parentBefore);
    }

    void creationFailureIsReportedAndLeavesNothing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("folderInTheWay");
        QTest::newRow("a folder of that name") << "Spinning" << true;
        // The 250 'è' fill the field's maximum length; at two bytes each in UTF-8 plus ".gym" the
        // name is 504 bytes, past a 255-byte file-name limit.
        QTest::newRow("name too long for the system") << QString(250, QChar(0xE8)) << false;
    }
    void creationFailureIsReportedAndLeavesNothing()
    {
        QFETCH(QString, typed);
        QFETCH(bool, folderInTheWay);
        if (folderInTheWay)
            QVERIFY(QDir(m_program->folder.dir.path()).mkdir(typed + QStringLiteral(".gym")));
        const QStringList before = folderEntries();
        MessageRecorder messages;
        TfrmCreaCatalogo* w = openCreation();
        ui<QLineEdit>(w, "txtFile")->setText(typed);
        ui<QToolButton>(w, "btnApplica")->click();

        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.lastKind(), MessageKind::Error);
        // The message starts with the path in the platform's separators and a blank line, then at
        // least one more character of reason whose wording is not fixed.
        const QString path = QDir::toNativeSeparators(programFolder() + typed + QStringLiteral(".gym"));
        const QString prefix = QStringLiteral("Impossibile creare il file \"") + path + QStringLiteral("\".\r\n\r\n");
        QVERIFY2(messages.lastText().startsWith(prefix), qPrintable(messages.lastText()));
        QVERIFY(messages.lastText().size() > prefix.size());
        // Nothing new in the folder, and the window stays open with the text for another try.
        QCOMPARE(folderEntries(), before);
        QVERIFY(w->isVisible());
        QCOMPARE(ui<QLineEdit>(w, "txtFile")->text(), typed);
    }

    void cancelCreatesNothing()
    {
        MessageRecorder messages;
        TfrmCreaCatalogo* w = openCreation();
        QTest::keyClicks(ui<QLineEdit>(w, "txtFile"), QStringLiteral("Zumba"));
        ui<QToolButton>(w, "btnAnnulla")->click();
        // Cancel shows no message and creates no file, even with a name typed.
        QVERIFY(messages.shown.isEmpty());
        QCOMPARE(folderEntries(), QStringList());
        QCOMPARE(visibleWindows(), QList<QWidget*>{frmAvvio()});
    }

    void listsTheCoursesSortedWithTheirCount()
    {
        // Only the three .gym files show: note.txt, the .pro file and the directory Cartella.gym
        // are left out, so the count line says 3.
        for (const char* name : {"Zumba.gym", "aerobica.gym", "Pilates.gym", "note.txt", "Archivio_Iscritti.pro"})
            touch(QString::fromLatin1(name));
        QVERIFY(QDir(m_program->folder.dir.path()).mkdir(QStringLiteral("Cartella.gym")));
        TfrmApriCatalogo* w = openList();
        QCOMPARE(visibleWindows(), QList<QWidget*>{w});
        // Order ignores letter case: aerobica comes before Pilates and Zumba.
        QCOMPARE(itemTexts(ui<QListWidget>(w, "lstFiles")), (QStringList{QStringLiteral("aerobica.gym"), QStringLiteral("Pilates.gym"), QStringLiteral("Zumba.gym")}));
        QCOMPARE(ui<QLabel>(w, "lblCreati")->text(), QStringLiteral("Sono stati creati 3 corsi."));
        // No row is selected on opening.
        QVERIFY(ui<QListWidget>(w, "lstFiles")->selectedItems().isEmpty());
        QCOMPARE(ui<QListWidget>(w, "lstFiles")->item(0)->font().family(), QStringLiteral("Courier New"));
        QCOMPARE(ui<QListWidget>(w, "lstFiles")->item(0)->font().pointSize(), 14);
        QCOMPARE(ui<QLabel>(w, "lblMemory")->text(), QStringLiteral("avvio"));

        // The list is rebuilt at every showing.
        touch(QStringLiteral("Boxe.gym"));
        ui<QToolButton>(w, "btnAnnulla")->click();
        QCOMPARE(visibleWindows(), QList<QWidget*>{frmAvvio()});
        openList();
        QCOMPARE(itemTexts(ui<QListWidget>(w, "lstFiles")), (QStringList{QStringLiteral("aerobica.gym"), QStringLiteral("Boxe.gym"), QStringLiteral("Pilates.gym"), QStringLiteral("Zumba.gym")}));
        QCOMPARE(ui<QLabel>(w, "lblCreati")->text(), QStringLiteral("Sono stati creati 4 corsi."));
    }

    void deletingTheOnlyCourseEmptiesTheList()
    {
        touch(QStringLiteral("Yoga.gym"));
        MessageRecorder messages;
        TfrmApriCatalogo* w = openList();
        select(w, QStringLiteral("Yoga.gym"));
        ui<QToolButton>(w, "btnElimina")->click();
        // With the recorder's default reply the confirmation is answered yes, so two messages
        // follow: the confirmation and the success notice.
        QCOMPARE(messages.shown.size(), 2);
        QCOMPARE(messages.shown.at(0), qMakePair(MessageKind::Confirmation, kConfirmDelete));
        QCOMPARE(messages.shown.at(1), qMakePair(MessageKind::Information, kDeleted));
        QCOMPARE(folderEntries(), QStringList());
        // The list and the count line are refreshed in place, down to "0 corsi", while the window
        // stays open.
        QCOMPARE(ui<QListWidget>(w, "lstFiles")->count(), 0);
        QCOMPARE(ui<QLabel>(w, "lblCreati")->text(), QStringLiteral("Sono stati creati 0 corsi."));
        QCOMPARE(ui<QLabel>(w, "lblMemory")->text(), QStringLiteral("avvio"));
        QVERIFY(w->isVisible());
    }

    void answeringNoKeepsTheCourse()
    {
        touch(QStringLiteral("Yoga.gym"));
        touch(QStringLiteral("Boxe.gym"));
        MessageRecorder messages;
        // Answering no leaves the file, the list and the selection as they were.
        messages.confirmAnswer = false;
        TfrmApriCatalogo* w = openList();
        select(w, QStringLiteral("Yoga.gym"));
        ui<QToolButton>(w, "btnElimina")->click();
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.lastKind(), MessageKind::Confirmation);
        QCOMPARE(folderEntries(), (QStringList{QStringLiteral("Boxe.gym"), QStringLiteral("Yoga.gym")}));
        QCOMPARE(itemTexts(ui<QListWidget>(w, "lstFiles")), (QStringList{QStringLiteral("Boxe.gym"), QStringLiteral("Yoga.gym")}));
        QCOMPARE(ui<QListWidget>(w, "lstFiles")->selectedItems().size(), 1);
    }

    void deletingAFileThatIsAlreadyGoneReportsNoSuccess()
    {
        touch(QStringLiteral("Yoga.gym"));
        touch(QStringLiteral("Boxe.gym"));
        MessageRecorder messages;
        TfrmApriCatalogo* w = openList();
        select(w, QStringLiteral("Yoga.gym"));
        // The selected file is removed behind the window's back; the confirmation is still asked,
        // no success notice follows, and the list is rebuilt from the folder, leaving Boxe.gym and
        // "1 corsi" with no singular form.
        QVERIFY(QFile::remove(m_program->folder.path(QStringLiteral("Yoga.gym"))));
        ui<QToolButton>(w, "btnElimina")->click();
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.lastKind(), MessageKind::Confirmation);
        QCOMPARE(itemTexts(ui<QListWidget>(w, "lstFiles")), QStringList{QStringLiteral("Boxe.gym")});
        QCOMPARE(ui<QLabel>(w, "lblCreati")->text(), QStringLiteral("Sono stati creati 1 corsi."));
    }

    void warningsOfOpenAndDelete_data()
    {
        QTest::addColumn<bool>("withCourse");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message");
        // An empty list and a list with nothing selected give different warnings, and each button
        // has its own wording for the second case.
        QTest::newRow("open, empty list") << false << "btnApri" << kListEmpty;
        QTest::newRow("open, nothing selected") << true << "btnApri" << kSelectToOpen;
        QTest::newRow("delete, empty list") << false << "btnElimina" << kListEmpty;
        QTest::newRow("delete, nothing selected") << true << "btnElimina" << kSelectToDelete;
    }
    void warningsOfOpenAndDelete()
    {
        QFETCH(bool, withCourse);
        QFETCH(QString, button);
        QFETCH(QString, message);
        if (withCourse)
            touch(QStringLiteral("Yoga.gym"));
        MessageRecorder messages;
        TfrmApriCatalogo* w = openList();
        // The button name comes from the data row, so it is found as any QAbstractButton by object
        // name.
        w->findChild<QAbstractButton*>(button)->click();
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.lastKind(), MessageKind::Warning);
        QCOMPARE(messages.lastText(), message);
        QCOMPARE(visibleWindows(), QList<QWidget*>{w});
        // The warning leaves the window open and touches no file.
        QCOMPARE(folderEntries(), withCourse ? QStringList{QStringLiteral("Yoga.gym")} : QStringList());
    }

    void openingHandsTheCourseToTheLessonCard()
    {
        touch(QStringLiteral("Aerobica.gym"));
        touch(QStringLiteral("Yoga base.gym"));
        MessageRecorder messages;
        TfrmApriCatalogo* w = openList();
        select(w, QStringLiteral("Yoga base.gym"));
        ui<QToolButton>(w, "btnApri")->click();
        // Opening shows no message and hands over to the lesson card, the only window shown,
        // maximized.
        QVERIFY(messages.shown.isEmpty());
        TfrmCorsi* card = frmCorsi();
        QCOMPARE(visibleWindows(), QList<QWidget*>{card});
        QVERIFY(card->isMaximized());
        // The card names the course without .gym and shows the full path, which the list window
        // keeps in its own lblFile too; the rest is an empty card: no position, start time 00:00,
        // total 0.
        QCOMPARE(ui<QLabel>(card, "lblNome")->text(), QStringLiteral("Yoga base"));
        QCOMPARE(ui<QLabel>(card, "lblFile")->text(), programFolder() + QStringLiteral("Yoga base.gym"));
        QCOMPARE(ui<QLabel>(w, "lblFile")->text(), programFolder() + QStringLiteral("Yoga base.gym"));
        QCOMPARE(ui<QLabel>(card, "lblPosizione")->text(), QString());
        QCOMPARE(ui<QLineEdit>(card, "txtOraInizio")->text(), QStringLiteral("00:00"));
        QCOMPARE(ui<QLineEdit>(card, "txtTotale")->text(), QStringLiteral("0"));

        // Closing the card returns to the launcher; the list starts over next time.
        ui<QToolButton>(card, "cmdEsci")->click();
        QCOMPARE(visibleWindows(), QList<QWidget*>{frmAvvio()});
        openList();
        // The reopened list has no selection and its lblMemory reads "avvio" again.
        QCOMPARE(ui<QLabel>(w, "lblMemory")->text(), QStringLiteral("avvio"));
        QVERIFY(ui<QListWidget>(w, "lstFiles")->selectedItems().isEmpty());
    }

    void closeBoxAfterASelectionReturnsToTheLauncher()
    {
        touch(QStringLiteral("Yoga.gym"));
        TfrmApriCatalogo* w = openList();
        select(w, QStringLiteral("Yoga.gym"));
        // Closing with the window's close box after a selection returns to the launcher without
        // opening the course, so the card's lblFile stays empty.
        w->close();
        QCOMPARE(visibleWindows(), QList<QWidget*>{frmAvvio()});
        QCOMPARE(ui<QLabel>(frmCorsi(), "lblFile")->text(), QString());
    }

    // Files copied in from outside may have names that differ from another
    // course's only by blanks in front; the list acts on the file it shows.
    void listedNamesAreUsedExactly_data()
    {
        QTest::addColumn<QString>("listed");
        QTest::newRow("leading blank") << " Yoga.gym";
        QTest::newRow("leading tab") << "\tYoga.gym";
        // Made before hidden characters were refused in a new course's name.
        QTest::newRow("C1 next line inside") << QStringLiteral("Yo\u0085ga.gym");
        QTest::newRow("zero-width space inside") << QStringLiteral("Yo\u200Bga.gym");
    }
    void listedNamesAreUsedExactly()
    {
        QFETCH(QString, listed);
        // Yoga.gym and the listed look-alike exist side by side, and every step must act on the
        // listed one. For " Yoga.gym" the card's name is " Yoga", leading blank kept, since only
        // the four characters of ".gym" come off.
        touch(QStringLiteral("Yoga.gym"));
        touch(listed);
        MessageRecorder messages;
        TfrmApriCatalogo* w = openList();
        select(w, listed);
        ui<QToolButton>(w, "btnApri")->click();
        TfrmCorsi* card = frmCorsi();
        QCOMPARE(ui<QLabel>(card, "lblFile")->text(), programFolder() + listed);
        QCOMPARE(ui<QLabel>(card, "lblNome")->text(), listed.chopped(4));
        // A lesson saved on the card goes into the listed file.
        ui<QLineEdit>(card, "txtTipo")->setText(QStringLiteral("Pilates"));
        ui<QLineEdit>(card, "txtData")->setText(QStringLiteral("20/05/2026"));
        ui<QLineEdit>(card, "txtIstruttore")->setText(QStringLiteral("Marta"));
        ui<QToolButton>(card, "cmdSalva")->click();
        // The save reports success and the listed file holds exactly one lesson record of
        // TSchedaLezione::Size bytes, while Yoga.gym stays at zero.
        QCOMPARE(messages.lastKind(), MessageKind::Information);
        QCOMPARE(QFileInfo(m_program->folder.path(listed)).size(), qint64(TSchedaLezione::Size));
        QCOMPARE(QFileInfo(m_program->folder.path(QStringLiteral("Yoga.gym"))).size(), 0);

        ui<QToolButton>(card, "cmdEsci")->click();
        w = openList();
        select(w, listed);
        // Deleting the listed file after reopening the list leaves only Yoga.gym, in the folder
        // and in the list.
        ui<QToolButton>(w, "btnElimina")->click();
        QCOMPARE(messages.lastText(), kDeleted);
        QCOMPARE(folderEntries(), QStringList{QStringLiteral("Yoga.gym")});
        QCOMPARE(itemTexts(ui<QListWidget>(w, "lstFiles")), QStringList{QStringLiteral("Yoga.gym")});
    }
};

// A full QApplication main is needed because the tests create and show widgets.
QTEST_MAIN(TestCourseWindows)
#include "tst_course_windows.moc"
