/*
 * Exercises the member card window the way a user would, through its widgets. Each test builds a
 * fresh window set around a fixed day, opens the card from the launcher tile, and then drives
 * buttons, keystrokes and focus. Results are read back from the widgets and from the archive file
 * and photo folder on disk. Every stored record takes 3189 bytes, and the position shown on the
 * card is the 1-based record number. MessageRecorder, ModalAnswerer and OpenRecorder capture
 * message boxes, modal dialogs and desktop opens, so the tests can assert on them without anyone
 * answering.
 */
#include "MemberTestSupport.h"
#include "support/WindowControls.h"

#include "app/Avvio.h"
#include "app/Password.h"
#include "app/Startup.h"
#include "app/WindowSet.h"
#include "members/Tiratori.h"
#include "shell/Calendario.h"
#include "shell/Clock.h"
#include "shell/FileDialogs.h"
#include "shell/FormatSettings.h"
#include "shell/Screens.h"
#include "storage/RecordFile.h"
#include "support/CardMessages.h"
#include "support/TestSeams.h"
#include "support/WindowSetFixture.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDir>
#include <QLineEdit>
#include <QtTest>

#include <memory>

using namespace members_test;

namespace {
// Renders the field as it currently looks, including its focus and required styling, and returns
// the colour of the pixel at the centre of that image.
QColor restingColourOf(QLineEdit* field)
{
    // An empty, unfocused field shows nothing but its background in the middle.
    const QImage shot = field->grab().toImage();
    return shot.pixelColor(shot.width() / 2, shot.height() / 2);
}
}

// Each private slot is one Qt test. QtTest runs init before every test and cleanup after it, so no
// window, archive or photo state carries from one test to the next.
class TestMemberCard : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowSetFixture> m_program;
    // Not owned. It points into the window set held by m_program, and init sets it again each time
    // because the previous window set is destroyed in cleanup.
    TfrmTiratori* card = nullptr;

    // Finds a command button on the card by object name and clicks it. If no button has that name,
    // the check fails with the name as its message.
    void clickCommand(const QString& name)
    {
        auto* command = card->findChild<QAbstractButton*>(name);
        QVERIFY2(command, qPrintable(name));
        command->click();
    }

private Q_SLOTS:
    void init()
    {
        // A new fixture per test gives every test the same starting day and a fresh window set, so
        // date-dependent results are repeatable.
        m_program = std::make_unique<WindowSetFixture>(QDate(2026, 5, 20));
        card = frmTiratori();
        // The launcher's member tile.
        showScreen(frmAvvio());
        ui<QToolButton>(frmAvvio(), "imgApp01")->click();
        // Tests start only once the card is the active window, because several of them check focus
        // and key handling straight away.
        QVERIFY(QTest::qWaitForWindowActive(card));
    }

    void cleanup()
    {
        // Destroying the fixture tears down every window before the next init builds new ones.
        m_program.reset();
    }

    void opensWithANewCardEachTime()
    {
        // The first half checks the state of a freshly opened card: maximised, fee shown as 0,00,
        // no position, the ready message, the blank picture, and focus on the first field.
        QVERIFY(card->isMaximized());
        QCOMPARE(card->objectName(), QStringLiteral("frmTiratori"));
        QCOMPARE(card->windowTitle(), QStringLiteral(" Zefirano - Archivio Iscritti"));
        QCOMPARE(ui<QLineEdit>(card, "txtQuota")->text(), QStringLiteral("0,00"));
        QCOMPARE(ui<QLabel>(card, "lblPosizione")->text(), QString());
        QCOMPARE(ui<QLabel>(card, "panInfo")->text(), QStringLiteral("Pronto per archiviare una nuova scheda..."));
        QVERIFY(ui<PictureBox>(card, "imgFoto")->bitmap() == ui<PictureBox>(card, "imgBianco")->bitmap());
        QCOMPARE(card->focusWidget(), ui<QLineEdit>(card, "txtTiratore"));

        // The card is then filled and closed with Exit without saving. Reopening must show a reset
        // card with no position, no attachment and the blank photo.
        fillRequired(card);
        ui<QLabel>(card, "lblPosizione")->setText(QStringLiteral("3"));
        ui<QLabel>(card, "lblFile02")->setText(QStringLiteral("x.pdf"));
        ui<PictureBox>(card, "imgFoto")->setBitmap(filled(Qt::red));
        ui<QToolButton>(card, "cmdEsci")->click();
        QVERIFY(!card->isVisible());
        QVERIFY(frmAvvio()->isVisible());

        ui<QToolButton>(frmAvvio(), "imgApp01")->click();
        // After reopening, every data field is empty except the fee, which returns to its 0,00
        // default.
        for (QLineEdit* field : card->dataFields())
            QCOMPARE(field->text(), field == ui<QLineEdit>(card, "txtQuota") ? QStringLiteral("0,00") : QString());
        QCOMPARE(ui<QLabel>(card, "lblFile02")->text(), QString());
        QCOMPARE(ui<QLabel>(card, "lblPosizione")->text(), QString());
        QVERIFY(ui<PictureBox>(card, "imgFoto")->bitmap() == ui<PictureBox>(card, "imgBianco")->bitmap());
        // Exit does not save, so no archive file may exist afterwards.
        QVERIFY(!QFile::exists(memberArchivePath()));
    }

    // One row per data field, in record order. Each row holds the edit's object name, its caption
    // label, the caption text, the maximum length and whether the field is required.
    void fields_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<bool>("required");
        // The row tags "1" to "26" are also used as 1-based indexes into dataFields(), so
        // renumbering or reordering rows breaks the order check in fields().
        QTest::newRow("1") << "txtTiratore"
                           << "lblCampo001"
                           << "Cognome e nome:" << 50 << true;
        QTest::newRow("2") << "txtSesso"
                           << "lblCampo010"
                           << "Sesso:" << 1 << false;
        QTest::newRow("3") << "txtDataNasc"
                           << "lblCampo003"
                           << "Data nascita:" << 10 << false;
        QTest::newRow("4") << "txtCittadinanza"
                           << "lblCampo011"
                           << "Cittadinanza:" << 50 << false;
        QTest::newRow("5") << "txtLuogoNasc"
                           << "lblCampo012"
                           << "Luogo nascita:" << 50 << false;
        QTest::newRow("6") << "txtIndirizzo"
                           << "lblCampo002"
                           << "Indirizzo residenza:" << 120 << false;
        QTest::newRow("7") << "txtCitta"
                           << "lblCampo015"
                           << "Città:" << 50 << false;
        QTest::newRow("8") << "txtCap"
                           << "lblCampo009"
                           << "CAP:" << 10 << false;
        QTest::newRow("9") << "txtNazione"
                           << "lblCampo013"
                           << "Nazione:" << 50 << false;
        QTest::newRow("10") << "txtCodFisc"
                            << "lblCampo004"
                            << "Codice fiscale:" << 16 << false;
        QTest::newRow("11") << "txtGruppo"
                            << "lblCampo016"
                            << "Peso in kg:" << 8 << false;
        QTest::newRow("12") << "txtProfessione"
                            << "lblCampo014"
                            << "Statura in cm:" << 8 << false;
        QTest::newRow("13") << "txtStudio"
                            << "lblCampo017"
                            << "Scadenza certificato medico:" << 120 << true;
        QTest::newRow("14") << "txtEnte"
                            << "lblCampo005"
                            << "Attività sportiva:" << 120 << true;
        QTest::newRow("15") << "txtEmail"
                            << "lblCampo020"
                            << "E-mail:" << 50 << false;
        QTest::newRow("16") << "txtTel"
                            << "lblCampo022"
                            << "Tel. casa:" << 30 << false;
        QTest::newRow("17") << "txtCel"
                            << "lblCampo023"
                            << "Tel. cellulare:" << 30 << false;
        QTest::newRow("18") << "txtTessera"
                            << "lblCampo021"
                            << "Tessera n." << 50 << true;
        QTest::newRow("19") << "txtQuota"
                            << "lblCampo007"
                            << "Quota: €" << 50 << true;
        QTest::newRow("20") << "txtInizioTes"
                            << "lblCampo024"
                            << "Data rilascio:" << 10 << true;
        QTest::newRow("21") << "txtFineTes"
                            << "lblCampo008"
                            << "Data scadenza:" << 10 << true;
        QTest::newRow("22") << "txtArmi"
                            << "lblCampo025"
                            << "Praticante (cognome e nome):" << 50 << false;
        QTest::newRow("23") << "txtPorto"
                            << "lblCampo018"
                            << "Luogo di nascita:" << 50 << false;
        QTest::newRow("24") << "txtInizioPor"
                            << "lblCampo006"
                            << "Data di nascita:" << 10 << false;
        QTest::newRow("25") << "txtFinePor"
                            << "lblCampo019"
                            << "Indirizzo:" << 250 << false;
        QTest::newRow("26") << "txtNote"
                            << "lblCampo026"
                            << "Note:" << 250 << false;
    }
    // For each field, this checks the caption, its alignment, the length limit, the brown caption
    // colour that marks a required field, and the background colour with and without focus.
    void fields()
    {
        QFETCH(QString, field);
        QFETCH(QString, label);
        QFETCH(QString, caption);
        QFETCH(int, maxLength);
        QFETCH(bool, required);
        auto* edit = card->findChild<QLineEdit*>(field);
        auto* text = card->findChild<QLabel*>(label);
        QVERIFY(edit && text);
        // Row tag "5" maps to dataFields().at(4). This ties each row to the card's own field
        // order.
        QCOMPARE(card->dataFields().at(QString::fromLatin1(QTest::currentDataTag()).toInt() - 1), edit);
        QCOMPARE(text->text(), caption);
        // Caption and edit must start at the same x coordinate.
        QCOMPARE(text->geometry().left(), edit->geometry().left());
        QCOMPARE(edit->maxLength(), maxLength);
        const QColor brown(0xA5, 0x2A, 0x2A);
        // Only required fields have a brown caption. Comparing the boolean result with required
        // checks the optional fields too.
        QCOMPARE(text->palette().color(QPalette::WindowText) == brown, required);
        edit->clear();
        // Moving focus to the spare button leaves the edit unfocused, so the next grab shows its
        // resting background.
        ui<QPushButton>(card, "btnFocus")->setFocus();
        // At rest, a required field is drawn beige and an optional one pale blue. Once focused,
        // any field turns yellow.
        QCOMPARE(restingColourOf(edit), required ? QColor(0xF5, 0xF5, 0xDC) : QColor(0xF0, 0xF8, 0xFF));
        edit->setFocus();
        QCOMPARE(restingColourOf(edit), QColor(0xFF, 0xFF, 0x00));
    }

    // With three records already on disk, saving a new card must append it as record 4 and leave
    // the earlier records as they were.
    void saveAppendsAfterTheLastRecord()
    {
        writeArchive(3);
        MessageRecorder messages;
        fillRequired(card);
        ui<QLineEdit>(card, "txtNote")->setText(QStringLiteral("  con spazi  "));
        ui<QLabel>(card, "lblFile01")->setText(QStringLiteral("allegato.pdf"));
        ui<PictureBox>(card, "imgFoto")->setBitmap(filled(Qt::red));
        // The fee being typed is put in form by leaving it, before it is read.
        ui<QLineEdit>(card, "txtQuota")->setFocus();
        ui<QLineEdit>(card, "txtQuota")->setText(QStringLiteral("35,5"));
        ui<QToolButton>(card, "cmdSalva")->click();

        // Exactly one message, the "inserted" information box, means the save produced no errors
        // along the way.
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.lastKind(), MessageKind::Information);
        QCOMPARE(messages.lastText(), kInserted);
        QCOMPARE(ui<QLabel>(card, "lblPosizione")->text(), QStringLiteral("4"));
        // Four records of 3189 bytes each: the file grew by exactly one record.
        QCOMPARE(archiveSize(), 4 * 3189);
        // The fee typed as 35,5 is shown and stored with two decimals after a comma.
        QCOMPARE(ui<QLineEdit>(card, "txtQuota")->text(), QStringLiteral("35,50"));
        const TSchedaIscritto stored = readRecord(4);
        QCOMPARE(stored.Nominativo, QStringLiteral("Rossi Mario"));
        QCOMPARE(stored.Quota, QStringLiteral("35,50"));
        // Leading and trailing blanks in the note are dropped when the record is stored.
        QCOMPARE(stored.Note, QStringLiteral("con spazi"));
        QCOMPARE(stored.File01, QStringLiteral("allegato.pdf"));
        QCOMPARE(stored.ScadenzaTessera, QStringLiteral("31/01/2027"));
        QCOMPARE(readRecord(3).Nominativo, QStringLiteral("Iscritto 3"));
        // The photo file is compared with similar rather than ==. The in-memory bitmap checks
        // elsewhere use exact equality.
        QVERIFY(similar(photoFileOf(4), filled(Qt::red)));
    }

    // On an empty archive, the first save becomes record 1. With no photo set, the blank picture
    // is written as that record's photo file.
    void saveWithoutPhotoWritesTheBlankPicture()
    {
        MessageRecorder messages;
        fillRequired(card);
        ui<QToolButton>(card, "cmdSalva")->click();
        QCOMPARE(messages.lastText(), kInserted);
        QCOMPARE(ui<QLabel>(card, "lblPosizione")->text(), QStringLiteral("1"));
        QCOMPARE(archiveSize(), 3189);
        QVERIFY(similar(photoFileOf(1), ui<PictureBox>(card, "imgBianco")->bitmap()));
    }

    // First then Next lands on record 2. Saving there must overwrite record 2 only, keeping the
    // file at three records and leaving records 1 and 3 untouched.
    void saveUpdatesTheShownRecordInPlace()
    {
        writeArchive(3);
        putPhotoFile(2, filled(Qt::blue));
        MessageRecorder messages;
        ui<QToolButton>(card, "cmdPrimo")->click();
        ui<QToolButton>(card, "cmdAvanti")->click();
        QCOMPARE(ui<QLabel>(card, "lblPosizione")->text(), QStringLiteral("2"));
        ui<QLineEdit>(card, "txtTiratore")->setText(QStringLiteral("Bianchi Anna"));
        // Clearing the photo before saving must replace the stored blue photo with the blank
        // picture.
        ui<QToolButton>(card, "btnCancFoto")->click();
        ui<QToolButton>(card, "cmdSalva")->click();
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.lastKind(), MessageKind::Information);
        QCOMPARE(messages.lastText(), kUpdated);
        QCOMPARE(ui<QLabel>(card, "lblPosizione")->text(), QStringLiteral("2"));
        QCOMPARE(archiveSize(), 3 * 3189);
        QCOMPARE(readRecord(2).Nominativo, QStringLiteral("Bianchi Anna"));
        // The note was not edited, so it must keep the value loaded from record 2. The update
        // writes the whole record shown on the card.
        QCOMPARE(readRecord(2).Note, QStringLiteral("Nota 2"));
        QCOMPARE(readRecord(1).Nominativo, QStringLiteral("Iscritto 1"));
        QCOMPARE(readRecord(3).Nominativo, QStringLiteral("Iscritto 3"));
        QVERIFY(similar(photoFileOf(2), ui<PictureBox>(card, "imgBianco")->bitmap()));
    }

    // Record 1 has no photo file, record 2 has a blue one, and record 3 gets a file that is not an
    // image. Each step must show the matching picture, falling back to the blank one.
    void navigationLoadsEachRecordsPhoto()
    {
        writeArchive(3);
        putPhotoFile(2, filled(Qt::blue));
        MessageRecorder messages;
        ui<QToolButton>(card, "cmdPrimo")->click();
        QVERIFY(ui<PictureBox>(card, "imgFoto")->bitmap() == ui<PictureBox>(card, "imgBianco")->bitmap());
        ui<QToolButton>(card, "cmdAvanti")->click();
        QVERIFY(similar(ui<PictureBox>(card, "imgFoto")->bitmap(), filled(Qt::blue)));
        // An unreadable file is no photo either.
        QFile broken(*photoPathFor(QStringLiteral("3")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a picture");
        broken.close();
        ui<QToolButton>(card, "cmdAvanti")->click();
        QCOMPARE(ui<QLabel>(card, "lblPosizione")->text(), QStringLiteral("3"));
        QVERIFY(ui<PictureBox>(card, "imgFoto")->bitmap() == ui<PictureBox>(card, "imgBianco")->bitmap());
        // Neither a missing photo nor an unreadable one raises a message.
        QVERIFY(messages.shown.isEmpty());
    }

    // With no photo folder on disk, showing record 1 must create the folder. It must also replace
    // the red photo set beforehand with the blank picture, without any message.
    void missingPhotoFolderIsCreatedOnShowing()
    {
        writeArchive(1);
        MessageRecorder messages;
        ui<PictureBox>(card, "imgFoto")->setBitmap(filled(Qt::red));
        ui<QToolButton>(card, "cmdPrimo")->click();
        QVERIFY(QDir(photoFolder()).exists());
        QVERIFY(ui<PictureBox>(card, "imgFoto")->bitmap() == ui<PictureBox>(card, "imgBianco")->bitmap());
        QVERIFY(messages.shown.isEmpty());
    }

    // Duplicating record 5 keeps its data fields but drops its position, attachments and photo.
    // Saving then appends the copy as record 6.
    void duplicateThenSaveAppendsACopy()
    {
        writeArchive(5);
        putPhotoFile(5, filled(Qt::red));
        // The raw bytes of photo 5 are kept so the test can prove that duplicating and saving
        // never touched that file.
        QFile original(*photoPathFor(QStringLiteral("5")));
        QVERIFY(original.open(QIODevice::ReadOnly));
        const QByteArray originalPhoto = original.readAll();
        original.close();
        MessageRecorder messages;
        ui<QToolButton>(card, "cmdUltimo")->click();
        QVERIFY(similar(ui<PictureBox>(card, "imgFoto")->bitmap(), filled(Qt::red)));

        ui<QToolButton>(card, "cmdDuplica")->click();
        QCOMPARE(messages.lastKind(), MessageKind::Information);
        QCOMPARE(messages.lastText(), kDuplicated);
        QCOMPARE(ui<QLabel>(card, "lblPosizione")->text(), QString());
        for (QLabel* label : card->attachmentLabels())
            QCOMPARE(label->text(), QString());
        QVERIFY(ui<PictureBox>(card, "imgFoto")->bitmap() == ui<PictureBox>(card, "imgBianco")->bitmap());
        QCOMPARE(card->focusWidget(), ui<QLineEdit>(card, "txtTiratore"));
        // The card number from record 5 is still there after duplicating, which shows the data
        // fields were kept.
        QCOMPARE(ui<QLineEdit>(card, "txtTessera")->text(), QStringLiteral("T-5"));

        ui<QToolButton>(card, "cmdSalva")->click();
        QCOMPARE(messages.lastText(), kInserted);
        QCOMPARE(ui<QLabel>(card, "lblPosizione")->text(), QStringLiteral("6"));
        // The expected copy is member 5 with File01 and Desc03 emptied. The rest of record 6 must
        // match member 5 byte for byte.
        TSchedaIscritto copy = member(5);
        copy.File01.clear();
        copy.Desc03.clear();
        QCOMPARE(readRecord(6).toBytes(), copy.toBytes());
        QCOMPARE(readRecord(5).toBytes(), member(5).toBytes());
        QVERIFY(similar(photoFileOf(6), ui<PictureBox>(card, "imgBianco")->bitmap()));
        QVERIFY(original.open(QIODevice::ReadOnly));
        QCOMPARE(original.readAll(), originalPhoto);
    }

    // The same failure is checked for saving, moving to the first record and moving to the next
    // record.
    void inaccessibleArchive_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("save") << "cmdSalva";
        QTest::newRow("first") << "cmdPrimo";
        QTest::newRow("next") << "cmdAvanti";
    }
    void inaccessibleArchive()
    {
        QFETCH(QString, command);
        // A folder where the archive must be: it cannot be opened, even as root.
        QVERIFY(QDir().mkpath(memberArchivePath()));
        MessageRecorder messages;
        fillRequired(card);
        ui<PictureBox>(card, "imgFoto")->setBitmap(filled(Qt::red));
        clickCommand(command);
        // A single error box, with the card left exactly as it was: no position, the typed name,
        // and the red photo.
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.lastKind(), MessageKind::Error);
        QCOMPARE(messages.lastText(), kArchiveAccess);
        QCOMPARE(ui<QLabel>(card, "lblPosizione")->text(), QString());
        QCOMPARE(ui<QLineEdit>(card, "txtTiratore")->text(), QStringLiteral("Rossi Mario"));
        QVERIFY(similar(ui<PictureBox>(card, "imgFoto")->bitmap(), filled(Qt::red)));
        // The photo folder is not created when the archive cannot be opened. Compare the
        // missing-folder test, where showing a record does create it.
        QVERIFY(!QDir(photoFolder()).exists());
    }

    // The archive holds only two records, so saving with position 7 is refused. The file stays at
    // two records and no photo file is written for 7.
    void updateOfARecordBeyondTheEndIsRefused()
    {
        writeArchive(2);
        MessageRecorder messages;
        fillRequired(card);
        ui<QLabel>(card, "lblPosizione")->setText(QStringLiteral("7"));
        ui<QToolButton>(card, "cmdSalva")->click();
        QCOMPARE(messages.lastKind(), MessageKind::Error);
        QCOMPARE(messages.lastText(), kArchiveAccess);
        QCOMPARE(archiveSize(), 2 * 3189);
        QVERIFY(!QFile::exists(*photoPathFor(QStringLiteral("7"))));
    }

    // A plain file is put where the photo folder should be.
    void photoWriteFailureStillSavesTheRecord()
    {
        // A file where the photo folder must go.
        QFile blocker(photoFolder());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        MessageRecorder messages;
        fillRequired(card);
        ui<PictureBox>(card, "imgFoto")->setBitmap(filled(Qt::red));
        ui<QToolButton>(card, "cmdSalva")->click();
        // The record is stored; the photo is not, which is told as a failed
        // save, and the card keeps it for the next Save.
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.lastKind(), MessageKind::Error);
        QCOMPARE(messages.lastText(), kArchiveAccess);
        // The record was still written as record 1, even though the photo was not.
        QCOMPARE(archiveSize(), 3189);
        QCOMPARE(ui<QLabel>(card, "lblPosizione")->text(), QStringLiteral("1"));
        // The photo is checked with exact equality, so the card must still hold the very bitmap
        // set before the save.
        QVERIFY(ui<PictureBox>(card, "imgFoto")->bitmap() == filled(Qt::red));
    }

    // These are the per-field key rules. Weight, height and mobile number accept only digits. The
    // fee accepts digits and commas. Sex and fiscal code are uppercased. Blanks are dropped from
    // the fiscal code and the e-mail.
    void keyFiltersAndTyping()
    {
        QTest::keyClicks(ui<QLineEdit>(card, "txtGruppo"), QStringLiteral("7a5,.-3 "));
        QCOMPARE(ui<QLineEdit>(card, "txtGruppo")->text(), QStringLiteral("753"));
        QTest::keyClicks(ui<QLineEdit>(card, "txtProfessione"), QStringLiteral("1x8y0"));
        QCOMPARE(ui<QLineEdit>(card, "txtProfessione")->text(), QStringLiteral("180"));
        QTest::keyClicks(ui<QLineEdit>(card, "txtCel"), QStringLiteral("+39 333"));
        QCOMPARE(ui<QLineEdit>(card, "txtCel")->text(), QStringLiteral("39333"));
        ui<QLineEdit>(card, "txtQuota")->clear();
        // The minus sign and the letter e are rejected, leaving 12,5.
        QTest::keyClicks(ui<QLineEdit>(card, "txtQuota"), QStringLiteral("-12,5e"));
        QCOMPARE(ui<QLineEdit>(card, "txtQuota")->text(), QStringLiteral("12,5"));
        // Movement keys other than the two arrows are swallowed too.
        QTest::keyClick(ui<QLineEdit>(card, "txtQuota"), Qt::Key_Home);
        QTest::keyClick(ui<QLineEdit>(card, "txtQuota"), Qt::Key_9);
        // Home was swallowed, so the caret stayed at the end and 9 was appended.
        QCOMPARE(ui<QLineEdit>(card, "txtQuota")->text(), QStringLiteral("12,59"));
        QTest::keyClick(ui<QLineEdit>(card, "txtQuota"), Qt::Key_Left);
        QTest::keyClick(ui<QLineEdit>(card, "txtQuota"), Qt::Key_8);
        // Left moved the caret before the 9, so 8 went in between. While typing, the fee is not
        // limited to two decimals.
        QCOMPARE(ui<QLineEdit>(card, "txtQuota")->text(), QStringLiteral("12,589"));

        QTest::keyClicks(ui<QLineEdit>(card, "txtSesso"), QStringLiteral("f"));
        QCOMPARE(ui<QLineEdit>(card, "txtSesso")->text(), QStringLiteral("F"));
        ui<QLineEdit>(card, "txtSesso")->clear();
        QTest::keyClicks(ui<QLineEdit>(card, "txtSesso"), QStringLiteral(" "));
        // A blank alone is not accepted in the sex field.
        QCOMPARE(ui<QLineEdit>(card, "txtSesso")->text(), QString());
        QTest::keyClicks(ui<QLineEdit>(card, "txtCodFisc"), QStringLiteral(" rss mr"));
        QKeyEvent accented(QEvent::KeyPress, Qt::Key_Agrave, Qt::NoModifier, QStringLiteral("à"));
        QApplication::sendEvent(ui<QLineEdit>(card, "txtCodFisc"), &accented);
        QTest::keyClicks(ui<QLineEdit>(card, "txtCodFisc"), QStringLiteral("1"));
        // Trimmed at every keystroke, so a blank typed between letters does not stay.
        QCOMPARE(ui<QLineEdit>(card, "txtCodFisc")->text(), QStringLiteral("RSSMRà1"));
        QTest::keyClicks(ui<QLineEdit>(card, "txtEmail"), QStringLiteral(" a@b.it "));
        QCOMPARE(ui<QLineEdit>(card, "txtEmail")->text(), QStringLiteral("a@b.it"));

        // Correcting inside the text: the rules leave the caret where the user types.
        ui<QLineEdit>(card, "txtEmail")->setCursorPosition(1);
        QTest::keyClicks(ui<QLineEdit>(card, "txtEmail"), QStringLiteral("nna"));
        QCOMPARE(ui<QLineEdit>(card, "txtEmail")->text(), QStringLiteral("anna@b.it"));
        ui<QLineEdit>(card, "txtCodFisc")->setText(QStringLiteral("RSSMRA"));
        ui<QLineEdit>(card, "txtCodFisc")->setCursorPosition(3);
        QTest::keyClicks(ui<QLineEdit>(card, "txtCodFisc"), QStringLiteral("xy"));
        // Letters inserted in the middle are uppercased in place and do not jump to the end.
        QCOMPARE(ui<QLineEdit>(card, "txtCodFisc")->text(), QStringLiteral("RSSXYMRA"));
        ui<QLineEdit>(card, "txtCodFisc")->setCursorPosition(0);
        QTest::keyClicks(ui<QLineEdit>(card, "txtCodFisc"), QStringLiteral(" k"));
        QCOMPARE(ui<QLineEdit>(card, "txtCodFisc")->text(), QStringLiteral("KRSSXYMRA"));
        // The leading blank is dropped before k is typed, and the caret ends up right after K.
        QCOMPARE(ui<QLineEdit>(card, "txtCodFisc")->cursorPosition(), 1);
    }

    // Return moves focus from the fee to the next field, the issue date. Leaving the fee formats
    // ,5 as 0,50.
    void feeTakesItsFormOnLeaving()
    {
        ui<QLineEdit>(card, "txtQuota")->setFocus();
        ui<QLineEdit>(card, "txtQuota")->setText(QStringLiteral(",5"));
        QTest::keyClick(ui<QLineEdit>(card, "txtQuota"), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), ui<QLineEdit>(card, "txtInizioTes"));
        QCOMPARE(ui<QLineEdit>(card, "txtQuota")->text(), QStringLiteral("0,50"));
    }

    // Return in each of the 26 fields moves focus to the next field in dataFields() order, and the
    // last one wraps to the first. The answerer counts any modal dialog, so pickers staying 0
    // shows Return never opens one, not even on the date fields.
    void enterWalksTheFieldsInRecordOrder()
    {
        int pickers = 0;
        ModalAnswerer answer([&](QDialog*) {
            ++pickers;
            return int(QDialog::Rejected);
        });
        const std::array<QLineEdit*, 26> fields = card->dataFields();
        fields.front()->setFocus();
        for (std::size_t i = 0; i < fields.size(); ++i) {
            QCOMPARE(QApplication::focusWidget(), fields[i]);
            QTest::keyClick(fields[i], Qt::Key_Return);
        }
        QCOMPARE(QApplication::focusWidget(), fields.front());
        QCOMPARE(pickers, 0);
    }

    // The address is trimmed and handed over as a quoted mailto string. An empty field still hands
    // over an empty "mailto:".
    void emailHandsTheQuotedAddressToTheDesktop()
    {
        OpenRecorder opened;
        ui<QLineEdit>(card, "txtEmail")->setText(QStringLiteral(" socio@palestra.it "));
        ui<QToolButton>(card, "btnEmail")->click();
        ui<QLineEdit>(card, "txtEmail")->clear();
        ui<QToolButton>(card, "btnEmail")->click();
        QCOMPARE(opened.opened, (QStringList{QStringLiteral("\"mailto:socio@palestra.it\""), QStringLiteral("\"mailto:\"")}));
    }
};

// QTEST_MAIN creates the application object and runs the test slots. The moc include after it is
// needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestMemberCard)
#include "tst_member_card.moc"
