/*
 * Drives the program's windows end to end under Qt Test, through clicks, typed keys and checks on
 * what each window shows. Each test starts from a fresh WindowSetFixture pinned to kFixedToday,
 * with a known password stored, the window set created and the login window active. Tests find
 * controls with ui<> by object name, read the messages the program shows through MessageRecorder,
 * answer modal dialogs in place through ModalAnswerer, and move between screens with showScreen
 * and visibleWindows. The helpers in the anonymous namespace build every window by name, measure
 * colour contrast and run the event loop until the program asks to end.
 */
#include "app/AutoBackup.h"
#include "app/Avvio.h"
#include "app/CambiaPassword.h"
#include "app/Password.h"
#include "app/Startup.h"
#include "app/WindowSet.h"
#include "checks/CodFisc.h"
#include "checks/Imc.h"
#include "checks/PartitaIva.h"
#include "courses/ApriCatalogo.h"
#include "courses/CreaCatalogo.h"
#include "export/ExpCorso.h"
#include "export/ExpTiratori.h"
#include "lessons/AnteprimaLezione.h"
#include "lessons/Corsi.h"
#include "lessons/DaConfermare.h"
#include "lessons/StampaLezione.h"
#include "lessons/TrovaLezioni.h"
#include "members/AllegaCartella.h"
#include "members/AnteprimaTiratori.h"
#include "members/CertScaduti.h"
#include "members/StampaTiratori.h"
#include "members/TessereScadute.h"
#include "members/Tiratori.h"
#include "members/TrovaTiratori.h"
#include "members/WebCam.h"
#include "members/Zoom.h"
#include "shell/Calendario.h"
#include "shell/Clock.h"
#include "shell/FormatSettings.h"
#include "shell/Guida.h"
#include "shell/Info.h"
#include "shell/PrerenderedPicture.h"
#include "shell/Resources.h"
#include "shell/Screens.h"
#include "shell/Splash.h"
#include "storage/PasswordFile.h"
#include "support/TestSeams.h"
#include "support/WindowControls.h"
#include "support/WindowSetFixture.h"

#include <sys/stat.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QResource>
#include <QTimer>
#include <QtTest>

#include <QAccessible>
#include <QListWidget>
#include <QRegularExpression>
#include <QToolButton>

#include <cmath>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {
// These texts are compared word for word with what MessageRecorder records, so any change of
// wording in the program must be matched here.
const QString kWrongPassword = QStringLiteral("Attenzione: password errata.");
const QString kOldWrong = QStringLiteral("Attenzione: vecchia password errata.");
const QString kNotConfirmed = QStringLiteral(
    "Attenzione: la nuova password non è stata confermata correttamente. E' necessario reinserire entrambi i valori.");
const QString kChanged = QStringLiteral("Modifica della password completata con successo.");
const QString kReadFailed = QStringLiteral(
    "Attenzione: si è verificato un errore durante la procedura di lettura della password. "
    "Si consiglia di reinstallare il software.");

// Runs the program's event loop until something asks the application to
// end; returns false when nothing did within a few seconds.
bool endsTheProgram(std::function<void()> action)
{
    // The action is queued with a zero timeout so that it runs inside the event loop started
    // below, where a request to quit can end exec. The second timer exits with 7 after five
    // seconds, so a program that never asks to end gives false instead of hanging the run.
    QTimer::singleShot(0, action);
    QTimer::singleShot(5000, [] { QCoreApplication::exit(7); });
    return QApplication::exec() == 0;
}

// The fixture takes this as today, so results that depend on the day, such as the name of the
// backup folder and the date a picker opens on, stay the same on every run.
const QDate kFixedToday(2026, 5, 20);

// The relative luminance of a colour, as the contrast rules of WCAG 2.1 define it.
double luminance(const QColor& colour)
{
    // Channel values up to 0.03928 are scaled linearly; larger ones follow the power curve, so 1.0
    // stays 1.0 and 0.0 stays 0.0.
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter colour goes on top, so the ratio is at least 1 whatever the argument order.
    // White against black gives (1 + 0.05) / (0 + 0.05) = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A control laid out by a window, not a part Qt builds inside a control of
// its own (a calendar's buttons, a scroll area's viewport).
bool laidOut(const QWidget* control)
{
    // Controls with no object name, or with the qt_ prefix Qt gives its own inner widgets, are
    // treated as not laid out and are left out of the walks below.
    return !control->objectName().isEmpty() && !control->objectName().startsWith(QLatin1String("qt_"));
}

// A window of the program as its caller has it: a screen of the window set,
// or a dialog built afresh, owned here, with the login as its owner.
struct BuiltWindow {
    // The window to test; it is never owned through this field.
    QWidget* window = nullptr;
    // Owns the window when it was built afresh and is null for a screen of the window set, so
    // destroying a BuiltWindow deletes only dialogs.
    std::unique_ptr<QWidget> dialog;
};

template <typename Dialog>
BuiltWindow buildDialog()
{
    // The login window is the parent, but the unique_ptr deletes the dialog first when the
    // BuiltWindow goes, and a deleted QObject leaves its parent's children.
    auto dialog = std::make_unique<Dialog>(frmPassword());
    QWidget* window = dialog.get();
    return {window, std::move(dialog)};
}

BuiltWindow screen(QWidget* window)
{
    // A screen comes from the window set's accessor and is left for the window set to keep.
    return {window, nullptr};
}

// Every window of the program, by name.
const std::vector<std::pair<QString, std::function<BuiltWindow()>>>& everyWindow()
{
    // Built once, on the first call. Each entry's builder runs on every call: a dialog entry makes
    // a new dialog each time, while a screen entry hands back the same screen. Each key must equal
    // the window's objectName, and noPushButtonIsADefaultButton expects exactly 28 distinct
    // entries.
    static const std::vector<std::pair<QString, std::function<BuiltWindow()>>> windows = {
        {QStringLiteral("frmPassword"), [] { return screen(frmPassword()); }},
        {QStringLiteral("frmAvvio"), [] { return screen(frmAvvio()); }},
        {QStringLiteral("frmCambiaPassword"), [] { return screen(frmCambiaPassword()); }},
        {QStringLiteral("frmGuida"), &buildDialog<TfrmGuida>},
        {QStringLiteral("frmInfo"), &buildDialog<TfrmInfo>},
        {QStringLiteral("frmSplash"), &buildDialog<TfrmSplash>},
        {QStringLiteral("frmTiratori"), [] { return screen(frmTiratori()); }},
        {QStringLiteral("frmZoom"), &buildDialog<TfrmZoom>},
        {QStringLiteral("frmAllegaCartella"), &buildDialog<TfrmAllegaCartella>},
        {QStringLiteral("frmCodFisc"), &buildDialog<TfrmCodFisc>},
        {QStringLiteral("frmPartitaIva"), &buildDialog<TfrmPartitaIva>},
        {QStringLiteral("frmWebCam"), &buildDialog<TfrmWebCam>},
        {QStringLiteral("frmCalendario"), &buildDialog<TfrmCalendario>},
        {QStringLiteral("frmTrovaTiratori"), &buildDialog<TfrmTrovaTiratori>},
        {QStringLiteral("frmCertScaduti"), &buildDialog<TfrmCertScaduti>},
        {QStringLiteral("frmTessereScadute"), &buildDialog<TfrmTessereScadute>},
        {QStringLiteral("frmExpTiratori"), &buildDialog<TfrmExpTiratori>},
        {QStringLiteral("frmAnteprimaTiratori"), &buildDialog<TfrmAnteprimaTiratori>},
        {QStringLiteral("frmStampaTiratori"), &buildDialog<TfrmStampaTiratori>},
        {QStringLiteral("frmImc"), &buildDialog<TfrmImc>},
        {QStringLiteral("frmCreaCatalogo"), [] { return screen(frmCreaCatalogo()); }},
        {QStringLiteral("frmApriCatalogo"), [] { return screen(frmApriCatalogo()); }},
        {QStringLiteral("frmCorsi"), [] { return screen(frmCorsi()); }},
        {QStringLiteral("frmDaConfermare"), &buildDialog<TfrmDaConfermare>},
        {QStringLiteral("frmTrovaLezioni"), &buildDialog<TfrmTrovaLezioni>},
        {QStringLiteral("frmExpCorso"), &buildDialog<TfrmExpCorso>},
        {QStringLiteral("frmAnteprimaLezione"), &buildDialog<TfrmAnteprimaLezione>},
        {QStringLiteral("frmStampaLezione"), &buildDialog<TfrmStampaLezione>},
    };
    return windows;
}
}

class TestShellWindows : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowSetFixture> m_program;

    // Sets the whole text at once and clicks OK; the click acts only when the text has enabled
    // cmdOK, as okFollowsTheTypedText checks.
    void login(const QString& typed)
    {
        ui<QLineEdit>(frmPassword(), "txtPassword")->setText(typed);
        ui<QPushButton>(frmPassword(), "cmdOK")->click();
    }

    void fillChange(const QString& oldPassword, const QString& newPassword, const QString& confirm)
    {
        ui<QLineEdit>(frmCambiaPassword(), "txtPasswordOld")->setText(oldPassword);
        ui<QLineEdit>(frmCambiaPassword(), "txtPasswordNew")->setText(newPassword);
        ui<QLineEdit>(frmCambiaPassword(), "txtConferma")->setText(confirm);
    }

private Q_SLOTS:
    void init()
    {
        // The fixture comes first, then the password is stored before createWindows, and the wait
        // for an active login lets focus checks hold from the first line of each test.
        m_program = std::make_unique<WindowSetFixture>(kFixedToday);
        QVERIFY(PasswordFile::store(QStringLiteral("primoingressok")));
        createWindows();
        QVERIFY(QTest::qWaitForWindowActive(frmPassword()));
    }

    void cleanup()
    {
        // Destroying the fixture between tests means the next init starts again from nothing.
        m_program.reset();
    }

    void onlyTheLoginIsVisibleAtStart()
    {
        QCOMPARE(visibleWindows(), QList<QWidget*>{frmPassword()});
        // The fixture's locale is expected to use a comma as decimal point.
        QCOMPARE(QLocale().decimalPoint(), QStringLiteral(","));
        QCOMPARE(frmPassword()->objectName(), QStringLiteral("frmPassword"));
        QCOMPARE(QApplication::focusWidget(), ui<QLineEdit>(frmPassword(), "txtPassword"));
        QVERIFY(!ui<QPushButton>(frmPassword(), "cmdOK")->isEnabled());
    }

    void okFollowsTheTypedText()
    {
        // Two blanks leave OK disabled, since text of blanks alone counts as none; one visible
        // letter enables it, and Backspace takes the letter away and disables it again.
        QTest::keyClicks(ui<QLineEdit>(frmPassword(), "txtPassword"), QStringLiteral("  "));
        QVERIFY(!ui<QPushButton>(frmPassword(), "cmdOK")->isEnabled());
        QTest::keyClicks(ui<QLineEdit>(frmPassword(), "txtPassword"), QStringLiteral("x"));
        QVERIFY(ui<QPushButton>(frmPassword(), "cmdOK")->isEnabled());
        QTest::keyClick(ui<QLineEdit>(frmPassword(), "txtPassword"), Qt::Key_Backspace);
        QVERIFY(!ui<QPushButton>(frmPassword(), "cmdOK")->isEnabled());
    }

    void login_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        // The check ignores letter case and blanks around the word, but a blank inside changes it,
        // so the last row is refused.
        QTest::newRow("as given") << "primoingressok" << true;
        QTest::newRow("any case, blanks around") << "  PrimoIngressoK\t" << true;
        QTest::newRow("wrong") << "primoingresso" << false;
        QTest::newRow("blank inside") << "primo ingressok" << false;
    }
    // On a refusal the login stays the only window, with one plain message, an emptied field and
    // OK disabled again.
    void login()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        MessageRecorder messages;
        login(typed);
        if (accepted) {
            QVERIFY(messages.shown.isEmpty());
            QCOMPARE(visibleWindows(), QList<QWidget*>{frmAvvio()});
            QVERIFY(frmAvvio()->isMaximized());
        } else {
            QCOMPARE(messages.shown.size(), 1);
            QCOMPARE(messages.lastKind(), MessageKind::Plain);
            QCOMPARE(messages.lastText(), kWrongPassword);
            QCOMPARE(ui<QLineEdit>(frmPassword(), "txtPassword")->text(), QString());
            QVERIFY(!ui<QPushButton>(frmPassword(), "cmdOK")->isEnabled());
            QCOMPARE(visibleWindows(), QList<QWidget*>{frmPassword()});
        }
    }

    void enterRunsOkOnlyWithText()
    {
        MessageRecorder messages;
        // Return on an empty field shows nothing, as OK is disabled; with text typed, Return acts
        // as OK and opens the launcher.
        QTest::keyClick(ui<QLineEdit>(frmPassword(), "txtPassword"), Qt::Key_Return);
        QVERIFY(messages.shown.isEmpty());
        QTest::keyClicks(ui<QLineEdit>(frmPassword(), "txtPassword"), QStringLiteral("primoingressok"));
        QTest::keyClick(ui<QLineEdit>(frmPassword(), "txtPassword"), Qt::Key_Return);
        QVERIFY(frmAvvio()->isVisible());
    }

    void unreadablePasswordFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        // A value that is not hexadecimal is a read failure; a section with no value reads as
        // nothing stored, so every password is simply wrong.
        QTest::newRow("not hexadecimal") << QByteArray("[Accesso]\r\nValore=QQ\r\n") << kReadFailed;
        QTest::newRow("no value: nothing matches") << QByteArray("[Accesso]\r\n") << kWrongPassword;
    }
    void unreadablePasswordFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        QFile file(PasswordFile::path());
        // The file is rewritten after init stored the password, and the message shows that the
        // login reads it at the moment OK is pressed.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();
        MessageRecorder messages;
        login(QStringLiteral("primoingressok"));
        QCOMPARE(messages.lastText(), message);
        QVERIFY(frmPassword()->isVisible());
        QVERIFY(!frmAvvio()->isVisible());
    }

    void loginCopiesTheArchivesOnceADay()
    {
        QDir folder(m_program->folder.dir.path());
        // Writes a file straight into the program folder, replacing any earlier content.
        const auto put = [&folder](const char* name, const QByteArray& bytes) {
            QFile file(folder.filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(bytes);
        };
        // Reads a file from the copy of a given day; a missing file gives a marker, so a failed
        // compare shows what went wrong instead of an empty array.
        const auto copied = [&folder](const char* day, const char* name) {
            QFile file(folder.filePath(QStringLiteral("Backup/") + QLatin1String(day) + QLatin1Char('/')
                                       + QLatin1String(name)));
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
        };
        // Two archives with content, an empty one and a text file: archives are copied whatever
        // their size, even when empty, while other files are left out.
        put("Archivio_Iscritti.pro", QByteArray(3189, 'M'));
        put("Yoga.gym", QByteArray(5897, 'Y'));
        put("Pilates.gym", QByteArray());
        put("note.txt", "not an archive");
        MessageRecorder messages;
        login(QStringLiteral("primoingressok"));
        QCOMPARE(visibleWindows(), QList<QWidget*>{frmAvvio()});
        // The copy finishes after the login; it is awaited before anything is checked.
        waitForDailyBackup();
        QVERIFY(messages.shown.isEmpty());
        // Sorted by name: the text file is absent, and unins000.dll is the copy of the password
        // file, as the read below shows.
        QCOMPARE(QDir(folder.filePath(QStringLiteral("Backup/2026-05-20"))).entryList(QDir::Files, QDir::Name),
                 (QStringList{QStringLiteral("Archivio_Iscritti.pro"), QStringLiteral("Pilates.gym"),
                              QStringLiteral("Yoga.gym"), QStringLiteral("unins000.dll")}));
        QCOMPARE(copied("2026-05-20", "Archivio_Iscritti.pro"), QByteArray(3189, 'M'));
        QCOMPARE(copied("2026-05-20", "Yoga.gym"), QByteArray(5897, 'Y'));
        QFile password(PasswordFile::path());
        QVERIFY(password.open(QIODevice::ReadOnly));
        QCOMPARE(copied("2026-05-20", "unins000.dll"), password.readAll());

        // A second login the same day leaves the day's copy as it was; the
        // next day makes its own.
        put("Yoga.gym", QByteArray(2 * 5897, 'Z'));
        // The launcher hid the login, so it is shown again before the second login of the day.
        showScreen(frmPassword());
        login(QStringLiteral("primoingressok"));
        waitForDailyBackup();
        QCOMPARE(copied("2026-05-20", "Yoga.gym"), QByteArray(5897, 'Y'));
        // Moving the fixture's clock one day ahead makes the next login write a new day's folder
        // with the changed archive, while the first day's copy keeps the old bytes.
        m_program->clock.emplace(kFixedToday.addDays(1));
        showScreen(frmPassword());
        login(QStringLiteral("primoingressok"));
        waitForDailyBackup();
        QCOMPARE(copied("2026-05-21", "Yoga.gym"), QByteArray(2 * 5897, 'Z'));
        QVERIFY(messages.shown.isEmpty());
    }

    void aFailedCopyNeverHoldsUpTheLogin()
    {
        // A plain file named Backup stands where the backup folder would go, so the day's folder
        // cannot be made.
        QFile inTheWay(m_program->folder.path(QStringLiteral("Backup")));
        QVERIFY(inTheWay.open(QIODevice::WriteOnly));
        inTheWay.close();
        MessageRecorder messages;
        login(QStringLiteral("primoingressok"));
        waitForDailyBackup();
        QVERIFY(messages.shown.isEmpty());
        QCOMPARE(visibleWindows(), QList<QWidget*>{frmAvvio()});
        // The file in the way is left as it was, not replaced by a folder.
        QVERIFY(QFileInfo(m_program->folder.path(QStringLiteral("Backup"))).isFile());
    }

    // A folder the user cannot write is named once, after a good password,
    // with what to do about it; the program goes on to the launcher.
    void aReadOnlyFolderIsSaidAtLogin_data()
    {
        QTest::addColumn<bool>("writable");
        QTest::addColumn<QString>("typed");
        QTest::newRow("read-only") << false << "primoingressok";
        QTest::newRow("writable") << true << "primoingressok";
        QTest::newRow("read-only, wrong password") << false << "sbagliata";
    }
    void aReadOnlyFolderIsSaidAtLogin()
    {
        QFETCH(bool, writable);
        QFETCH(QString, typed);
        // Gives the program the chosen answer to whether its folder can be written, and records in
        // asked each folder it was asked about.
        FolderWritableAnswer folder(writable);
        MessageRecorder messages;
        login(typed);
        // With a wrong password only the usual refusal appears; the folder is never named.
        if (typed != QLatin1String("primoingressok")) {
            QCOMPARE(messages.shown.size(), 1);
            QCOMPARE(messages.lastText(), kWrongPassword);
            return;
        }
        QCOMPARE(visibleWindows(), QList<QWidget*>{frmAvvio()});
        // The folder is asked about exactly once, and it is the program's own folder.
        QCOMPARE(folder.asked, QStringList{programFolder()});
        if (writable) {
            QVERIFY(messages.shown.isEmpty());
            return;
        }
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.lastKind(), MessageKind::Plain);
        QCOMPARE(messages.lastText(),
                 QStringLiteral("Zefirano non può scrivere nella sua cartella ") + m_program->folder.dir.path()
                     + QStringLiteral(", quindi schede, corsi, password e copie giornaliere non possono essere "
                                      "salvati: copiare la cartella in una posizione in cui si può scrivere oppure "
                                      "dare all'utente il permesso di scrittura su questa cartella."));
    }

    // A course file that cannot be read (here a FIFO, which blocked the copy
    // and quitting with it) is passed over; the day's copy holds the rest,
    // the launcher says which archive is missing when it shows again, and
    // stopping a copy never waits on it.
    void anUnreadableArchiveIsNamedWhenTheLauncherComesBack()
    {
        QDir folder(m_program->folder.dir.path());
        QFile yoga(folder.filePath(QStringLiteral("Yoga.gym")));
        QVERIFY(yoga.open(QIODevice::WriteOnly));
        yoga.write(QByteArray(5897, 'Y'));
        yoga.close();
        // A named pipe blocks whoever opens it for reading until a writer comes, which no one does
        // here; mkfifo returns 0 on success.
        QCOMPARE(::mkfifo(QFile::encodeName(folder.filePath(QStringLiteral("Rotto.gym"))).constData(), 0600), 0);
        MessageRecorder messages;
        login(QStringLiteral("primoingressok"));
        // The timer covers both the wait for the copy and its stop, so under five seconds shows
        // that neither blocks on the pipe.
        QElapsedTimer stopping;
        stopping.start();
        waitForDailyBackup();
        stopDailyBackup();
        QVERIFY(stopping.elapsed() < 5000);
        QVERIFY(QFileInfo::exists(folder.filePath(QStringLiteral("Backup/2026-05-20/Yoga.gym"))));
        QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("Backup/2026-05-20/Rotto.gym"))));

        // The launcher again, after a working screen: the notice, once.
        showScreen(frmTiratori());
        // Hiding the launcher and showing it again through showLauncher is the return the notice
        // is shown on.
        frmAvvio()->hide();
        showLauncher();
        // QTRY_COMPARE keeps the event loop turning until the notice arrives or the timeout
        // passes.
        QTRY_COMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.lastKind(), MessageKind::Warning);
        QCOMPARE(messages.lastText(),
                 QStringLiteral("Attenzione: la copia di sicurezza di oggi non comprende questi archivi, "
                                "che non è stato possibile leggere: Rotto.gym."));
        // A second return, with 50 ms of events, leaves the count at one: the notice is given
        // once.
        frmAvvio()->hide();
        showLauncher();
        QTest::qWait(50);
        QCOMPARE(messages.shown.size(), 1);
    }

    void changeWindowOkNeedsThreeFields()
    {
        // The change button replaces the login with the change window, which puts its focus in the
        // old password field.
        ui<QPushButton>(frmPassword(), "btnCambiaPassword")->click();
        QCOMPARE(visibleWindows(), QList<QWidget*>{frmCambiaPassword()});
        QVERIFY(QTest::qWaitForWindowActive(frmCambiaPassword()));
        QCOMPARE(QApplication::focusWidget(), ui<QLineEdit>(frmCambiaPassword(), "txtPasswordOld"));
        // A confirmation of blanks alone counts as empty, so OK stays disabled until it holds
        // text.
        fillChange(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("  "));
        QVERIFY(!ui<QPushButton>(frmCambiaPassword(), "cmdOK")->isEnabled());
        ui<QLineEdit>(frmCambiaPassword(), "txtConferma")->setText(QStringLiteral("b"));
        QVERIFY(ui<QPushButton>(frmCambiaPassword(), "cmdOK")->isEnabled());
    }

    void changeWindowEnterCycles()
    {
        MessageRecorder messages;
        ui<QPushButton>(frmPassword(), "btnCambiaPassword")->click();
        fillChange(QStringLiteral("primoingressok"), QStringLiteral("n"), QStringLiteral("n"));
        TfrmCambiaPassword* w = frmCambiaPassword();
        QVERIFY(QTest::qWaitForWindowActive(w));
        // Return moves the focus from old to new to confirmation and back to old, and never
        // submits the change.
        QTest::keyClick(ui<QLineEdit>(w, "txtPasswordOld"), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), ui<QLineEdit>(w, "txtPasswordNew"));
        QTest::keyClick(ui<QLineEdit>(w, "txtPasswordNew"), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), ui<QLineEdit>(w, "txtConferma"));
        QTest::keyClick(ui<QLineEdit>(w, "txtConferma"), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), ui<QLineEdit>(w, "txtPasswordOld"));
        QVERIFY(messages.shown.isEmpty());
        // The stored password is unchanged; it reads back in upper case, the form the store keeps
        // it in.
        QCOMPARE(PasswordFile::readStored(), std::optional<QString>(QStringLiteral("PRIMOINGRESSOK")));
    }

    void changeRefusals_data()
    {
        QTest::addColumn<QString>("oldPassword");
        QTest::addColumn<QString>("newPassword");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // A wrong old password empties the old field and puts the focus there.
        QTest::newRow("old wrong") << "sbagliata"
                                   << "nuova"
                                   << "nuova" << int(MessageKind::Plain) << kOldWrong << "txtPasswordOld";
        // The new password and its confirmation are compared with letter case, although the old
        // one is checked without.
        QTest::newRow("confirmation differs in case") << "PRIMOINGRESSOK"
                                                      << "Nuova"
                                                      << "nuova" << int(MessageKind::Plain) << kNotConfirmed << "txtPasswordNew";
        // A euro sign, and 256 characters against the limit of 255, are refused with a warning
        // rather than a plain message.
        QTest::newRow("euro sign") << "primoingressok"
                                   << "caro€"
                                   << "caro€" << int(MessageKind::Warning)
                                   << "Attenzione: la nuova password non è valida. Può contenere al massimo 255 caratteri "
                                      "e nessun carattere speciale come il simbolo dell'euro (€)."
                                   << "txtPasswordNew";
        QTest::newRow("256 characters") << "primoingressok" << QString(256, u'x') << QString(256, u'x') << int(MessageKind::Warning)
                                        << "Attenzione: la nuova password non è valida. Può contenere al massimo 255 caratteri "
                                           "e nessun carattere speciale come il simbolo dell'euro (€)."
                                        << "txtPasswordNew";
    }
    void changeRefusals()
    {
        QFETCH(QString, oldPassword);
        QFETCH(QString, newPassword);
        QFETCH(QString, confirm);
        QFETCH(int, kind);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        MessageRecorder messages;
        ui<QPushButton>(frmPassword(), "btnCambiaPassword")->click();
        QVERIFY(QTest::qWaitForWindowActive(frmCambiaPassword()));
        fillChange(oldPassword, newPassword, confirm);
        ui<QPushButton>(frmCambiaPassword(), "cmdOK")->click();
        // Each row gives one message of its kind; the field named in the row has the focus and is
        // emptied, which disables OK again, and the stored password stays the same.
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(int(messages.lastKind()), kind);
        QCOMPARE(messages.lastText(), message);
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        QCOMPARE(QApplication::focusWidget()->property("text").toString(), QString());
        QVERIFY(frmCambiaPassword()->isVisible());
        QVERIFY(!ui<QPushButton>(frmCambiaPassword(), "cmdOK")->isEnabled());
        QCOMPARE(PasswordFile::readStored(), std::optional<QString>(QStringLiteral("PRIMOINGRESSOK")));
    }

    void changeSucceedsAndHoldsAtTheNextStart()
    {
        MessageRecorder messages;
        ui<QLineEdit>(frmPassword(), "txtPassword")->setText(QStringLiteral("qualcosa"));
        ui<QPushButton>(frmPassword(), "btnCambiaPassword")->click();
        // Blanks around the old and the new password are dropped, so " Palestra2026 " matches its
        // confirmation.
        fillChange(QStringLiteral(" primoingressok "), QStringLiteral(" Palestra2026 "), QStringLiteral("Palestra2026"));
        ui<QPushButton>(frmCambiaPassword(), "cmdOK")->click();
        QCOMPARE(messages.lastText(), kChanged);
        QCOMPARE(visibleWindows(), QList<QWidget*>{frmPassword()});
        // A successful change empties the login field, even though it held text before.
        QCOMPARE(ui<QLineEdit>(frmPassword(), "txtPassword")->text(), QString());

        // Destroying and creating the windows again stands for the next start of the program: the
        // old password is now refused and the new one is accepted in lower case.
        destroyWindows();
        createWindows();
        login(QStringLiteral("primoingressok"));
        QCOMPARE(messages.lastText(), kWrongPassword);
        login(QStringLiteral("palestra2026"));
        QVERIFY(frmAvvio()->isVisible());
    }

    void changeWriteFailureKeepsTheOldPassword()
    {
        MessageRecorder messages;
        ui<QPushButton>(frmPassword(), "btnCambiaPassword")->click();
        fillChange(QStringLiteral("primoingressok"), QStringLiteral("nuova"), QStringLiteral("nuova"));
        // A folder standing where the temporary replacement must go makes the
        // atomic write fail while the password file stays readable.
        QVERIFY(QDir(m_program->folder.dir.path()).mkdir(QStringLiteral("unins000.dll.tmp")) || true);
        // Without write permission on the folder the replacement cannot be created.
        QFile::setPermissions(m_program->folder.dir.path(), QFile::ReadOwner | QFile::ExeOwner);
        // The probe tells whether permissions are enforced; if the file can still be made,
        // permission is given back before skipping.
        const bool writable = QFile(m_program->folder.path(QStringLiteral("probe"))).open(QIODevice::WriteOnly);
        if (writable) {
            QFile::setPermissions(m_program->folder.dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QSKIP("running as root: a read-only folder cannot be made");
        }
        ui<QPushButton>(frmCambiaPassword(), "cmdOK")->click();
        // Permission is given back right after the click, before any check that could fail and
        // return early, so the folder is writable again whatever the outcome.
        QFile::setPermissions(m_program->folder.dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(messages.lastText(), QStringLiteral("Attenzione: si è verificato un errore durante la procedura di modifica "
                                                     "della password. Si consiglia di reinstallare il software."));
        QVERIFY(frmCambiaPassword()->isVisible());
        QCOMPARE(PasswordFile::readStored(), std::optional<QString>(QStringLiteral("PRIMOINGRESSOK")));
    }

    void closingTheChangeWindowReturnsToLogin()
    {
        ui<QPushButton>(frmPassword(), "btnCambiaPassword")->click();
        // Leaving the change window brings back the login, with the focus in its password field.
        ui<QPushButton>(frmCambiaPassword(), "cmdEsci")->click();
        QCOMPARE(visibleWindows(), QList<QWidget*>{frmPassword()});
        QCOMPARE(frmPassword()->focusWidget(), ui<QLineEdit>(frmPassword(), "txtPassword"));
    }

    void launcherTiles_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("screen");
        // Each of the three launcher entries has a picture tile and a caption button, and both
        // open the same screen.
        QTest::newRow("tile 1") << "imgApp01"
                                << "frmTiratori";
        QTest::newRow("button 1") << "btnApp01"
                                  << "frmTiratori";
        QTest::newRow("tile 2") << "imgApp02"
                                << "frmCreaCatalogo";
        QTest::newRow("button 2") << "btnApp02"
                                  << "frmCreaCatalogo";
        QTest::newRow("tile 3") << "imgApp03"
                                << "frmApriCatalogo";
        QTest::newRow("button 3") << "btnApp03"
                                  << "frmApriCatalogo";
    }
    void launcherTiles()
    {
        QFETCH(QString, control);
        QFETCH(QString, screen);
        login(QStringLiteral("primoingressok"));
        // Looking up a QAbstractButton finds tool buttons and push buttons alike.
        frmAvvio()->findChild<QAbstractButton*>(control)->click();
        const QList<QWidget*> visible = visibleWindows();
        QCOMPARE(visible.size(), 1);
        QCOMPARE(visible.first()->objectName(), screen);
        QVERIFY(visible.first()->isMaximized());
        // Closing the opened screen brings the launcher back as the only visible window.
        visible.first()->close();
        QCOMPARE(visibleWindows(), QList<QWidget*>{frmAvvio()});
    }

    void launcherOpensTheMakersSite()
    {
        OpenRecorder opened;
        login(QStringLiteral("primoingressok"));
        ui<QToolButton>(frmAvvio(), "imgSito")->click();
        // opened.opened lists each address the program asked to open; the site button asks for
        // kMakerSite once.
        QCOMPARE(opened.opened, QStringList{kMakerSite});
    }

    void programEnds_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("login Esci") << "login";
        QTest::newRow("login close box") << "login close";
        QTest::newRow("launcher exit icon") << "icon";
        QTest::newRow("launcher close box") << "close";
        QTest::newRow("launcher Escape") << "escape";
    }
    void programEnds()
    {
        QFETCH(QString, how);
        // Rows that do not start with login log in first, so that the launcher is the window to
        // end from.
        if (!how.startsWith(QLatin1String("login")))
            login(QStringLiteral("primoingressok"));
        QVERIFY(endsTheProgram([how] {
            if (how == QLatin1String("login"))
                ui<QPushButton>(frmPassword(), "cmdEsci")->click();
            else if (how == QLatin1String("login close"))
                frmPassword()->close();
            else if (how == QLatin1String("icon"))
                ui<QToolButton>(frmAvvio(), "imgEsci")->click();
            else if (how == QLatin1String("escape")) {
                // The launcher is made active by hand so that the Escape key reaches it.
                QApplication::setActiveWindow(frmAvvio());
                QTest::keyClick(frmAvvio(), Qt::Key_Escape);
            }
            else
                frmAvvio()->close();
        }));
    }

    void fixedWindowsShowATitleOnly_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("login") << "frmPassword";
        QTest::newRow("password change") << "frmCambiaPassword";
        QTest::newRow("date picker") << "frmCalendario";
    }
    void fixedWindowsShowATitleOnly()
    {
        QFETCH(QString, window);
        // The picker is built for every row, with the login as parent, and is used only by the
        // last one.
        TfrmCalendario picker(frmPassword());
        QWidget* w = window == QLatin1String("frmPassword") ? static_cast<QWidget*>(frmPassword())
            : window == QLatin1String("frmCambiaPassword")  ? static_cast<QWidget*>(frmCambiaPassword())
                                                            : &picker;
        // Only a title bar: no system menu, minimize, maximize or close box.
        const Qt::WindowFlags flags = w->windowFlags();
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        QVERIFY(!flags.testFlag(Qt::WindowSystemMenuHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
        // A minimum equal to the maximum fixes the size, and the window has that size.
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QCOMPARE(w->size(), w->minimumSize());
    }

    void logosAreTheirSvgAsDrawn_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("login") << "frmPassword";
        QTest::newRow("password change") << "frmCambiaPassword";
    }
    void logosAreTheirSvgAsDrawn()
    {
        // The logo is drawn when the program is built; it must be the
        // picture the SVG gives now, pixel for pixel.
        QFETCH(QString, window);
        // The prerendered pixels must exist and be stored uncompressed.
        const QResource pixels(QStringLiteral(":/prerendered/logo.pixels"));
        QVERIFY(pixels.isValid());
        QCOMPARE(pixels.compressionAlgorithm(), QResource::NoCompression);
        const QLabel* logo = window == QLatin1String("frmPassword") ? ui<QLabel>(frmPassword(), "imgLogo")
                                                                    : ui<QLabel>(frmCambiaPassword(), "imgLogo");
        const QImage drawn(QStringLiteral(":/pictures/logo.svg"));
        QVERIFY(!drawn.isNull());
        // The label's pixmap must equal the SVG rendered now and converted to premultiplied ARGB.
        QCOMPARE(logo->pixmap().toImage(), drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }

    void aPictureNotDrawnAtBuildIsItsSvg()
    {
        // This picture has no prerendered pixels, so prerenderedPicture renders the SVG itself and
        // the result must match it.
        const QImage svg = QImage(QStringLiteral(":/pictures/lista_logo.svg")).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QVERIFY(!svg.isNull());
        QCOMPARE(prerenderedPicture(u"lista_logo").toImage(), svg);
    }

    // On a scaled screen the logo has the screen's pixels, drawn from the
    // SVG, and keeps its size in points.
    void theLogoFollowsTheScreensPixelRatio_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QSize>("pixels");
        // The pixel size is the logo's size in points, 328 × 160, times the ratio: at 1.5 that
        // gives 492 × 240.
        QTest::newRow("1") << qreal(1) << QSize(328, 160);
        QTest::newRow("1.5") << qreal(1.5) << QSize(492, 240);
        QTest::newRow("2") << qreal(2) << QSize(656, 320);
    }
    void theLogoFollowsTheScreensPixelRatio()
    {
        QFETCH(qreal, ratio);
        QFETCH(QSize, pixels);
        const QPixmap logo = prerenderedPicture(u"logo", ratio);
        QCOMPARE(logo.size(), pixels);
        QCOMPARE(logo.devicePixelRatio(), ratio);
        QCOMPARE(logo.deviceIndependentSize().toSize(), QSize(328, 160));
        // The login's label carries a pixmap of its window's own ratio.
        QCOMPARE(ui<QLabel>(frmPassword(), "imgLogo")->pixmap().devicePixelRatio(), frmPassword()->devicePixelRatioF());
    }

    void titlesAreTheCaptionsAlone()
    {
        // Qt appends an application display name, once set, to every title
        // on X11; none is set, so the display name follows the plain name.
        const QString name = QCoreApplication::applicationName();
        // The plain name is changed for a moment to show that the display name follows it; it is
        // put back before any compare can fail and return early.
        QCoreApplication::setApplicationName(QStringLiteral("prova"));
        const QString displayed = QGuiApplication::applicationDisplayName();
        QCoreApplication::setApplicationName(name);
        QCOMPARE(displayed, QStringLiteral("prova"));
        QCOMPARE(name, QStringLiteral("Zefirano"));
        // Titles begin with a blank, and none gets a display name appended.
        QCOMPARE(frmPassword()->windowTitle(), QStringLiteral(" Zefirano - Accesso"));
        QCOMPARE(frmAvvio()->windowTitle(), QStringLiteral(" Zefirano"));
        QCOMPARE(frmCambiaPassword()->windowTitle(), QStringLiteral(" Cambia password"));
        TfrmCalendario picker(frmPassword());
        QCOMPARE(picker.windowTitle(), QStringLiteral(" Importazione data"));
    }

    void closingAFixedDialogCancelsIt()
    {
        QStringList imported;
        TfrmCalendario picker(frmPassword());
        // The callback collects each date the picker imports; closing it must reject the dialog
        // and import nothing.
        picker.setOnImport([&](const QString& date) { imported.append(date); });
        ui<QLabel>(picker, "lblMemory")->setText(QStringLiteral("corsi_data"));
        picker.show();
        QVERIFY(picker.close());
        QCOMPARE(picker.result(), int(QDialog::Rejected));
        QCOMPARE(imported, QStringList());
    }

    void pickerSize()
    {
        TfrmCalendario picker(frmPassword());
        // The picker and its inner panel have fixed sizes in pixels.
        QCOMPARE(picker.size(), QSize(253, 294));
        QCOMPARE(ui<QWidget>(picker, "panContainer")->size(), QSize(230, 260));
    }

    void pagingCarriesTheSelection_data()
    {
        QTest::addColumn<QDate>("selected");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QDate>("imported");
        QTest::newRow("next month") << QDate(2026, 5, 20) << 1 << QDate(2026, 6, 20);
        QTest::newRow("back a year") << QDate(2026, 5, 20) << -12 << QDate(2025, 5, 20);
        // Paging keeps the selected day where the new month has it and otherwise takes its last
        // day: a 31st paged one month into February gives the 28th, or the 29th in a leap year.
        QTest::newRow("31st into February") << QDate(2025, 1, 31) << 1 << QDate(2025, 2, 28);
        QTest::newRow("31st into a leap February") << QDate(2024, 3, 31) << -1 << QDate(2024, 2, 29);
        QTest::newRow("across the year") << QDate(2026, 12, 31) << 2 << QDate(2027, 2, 28);
    }
    void pagingCarriesTheSelection()
    {
        QFETCH(QDate, selected);
        QFETCH(int, pages);
        QFETCH(QDate, imported);
        QStringList dates;
        TfrmCalendario picker(frmPassword());
        picker.setOnImport([&](const QString& date) { dates.append(date); });
        ui<QLabel>(picker, "lblMemory")->setText(QStringLiteral("corsi_data"));
        ui<QCalendarWidget>(picker, "calAppuntamenti")->setSelectedDate(selected);
        // The sign of pages chooses the direction and its size the number of steps.
        for (int i = 0; i < qAbs(pages); ++i) {
            if (pages > 0)
                ui<QCalendarWidget>(picker, "calAppuntamenti")->showNextMonth();
            else
                ui<QCalendarWidget>(picker, "calAppuntamenti")->showPreviousMonth();
        }
        QCOMPARE(ui<QCalendarWidget>(picker, "calAppuntamenti")->monthShown(), imported.month());
        QCOMPARE(ui<QCalendarWidget>(picker, "calAppuntamenti")->yearShown(), imported.year());
        ui<QPushButton>(picker, "btnImportaData")->click();
        // The date imported is the selection carried by the paging, in the text form dateToText
        // gives.
        QCOMPARE(dates, QStringList{dateToText(imported)});
    }

    void pickerWritesIntoTheFieldOfItsMode_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("field");
        QTest::newRow("lesson date") << "corsi_data"
                                     << "frmCorsi"
                                     << "txtData";
        QTest::newRow("certificate") << "tiratori_studio"
                                     << "frmTiratori"
                                     << "txtStudio";
        QTest::newRow("card issue") << "tiratori_iniziotes"
                                    << "frmTiratori"
                                    << "txtInizioTes";
        QTest::newRow("card expiry") << "tiratori_finetes"
                                     << "frmTiratori"
                                     << "txtFineTes";
    }
    void pickerWritesIntoTheFieldOfItsMode()
    {
        QFETCH(QString, mode);
        QFETCH(QString, screen);
        QFETCH(QString, field);
        // The lesson card for the course mode, the member card for the three others.
        QWidget* target = screen == QLatin1String("frmCorsi") ? static_cast<QWidget*>(frmCorsi()) : frmTiratori();
        showScreen(target);
        QVERIFY(QTest::qWaitForWindowActive(target));
        auto* receiver = target->findChild<QLineEdit*>(field);
        QVERIFY(receiver);
        // The field already holds a date, which the picker must replace.
        receiver->setText(QStringLiteral("01/01/2000"));
        QStringList modes;
        // Runs for each modal dialog in place of a user; anything but the picker is rejected.
        ModalAnswerer answer([&](QDialog* dialog) {
            auto* picker = dynamic_cast<TfrmCalendario*>(dialog);
            if (!picker)
                return int(QDialog::Rejected);
            modes.append(ui<QLabel>(picker, "lblMemory")->text());
            // QCOMPARE returns from the function it is in when it fails, and the answerer must
            // return an int, so the check runs in a lambda of its own that is called at once.
            [&] { QCOMPARE(ui<QCalendarWidget>(picker, "calAppuntamenti")->selectedDate(), kFixedToday); }();
            ui<QCalendarWidget>(picker, "calAppuntamenti")->setSelectedDate(QDate(2025, 3, 7));
            ui<QPushButton>(picker, "btnImportaData")->click();
            [&] { QCOMPARE(picker->result(), int(QDialog::Accepted)); }();
            return picker->result();
        });
        // A letter typed into a date field opens the picker instead of going into the field.
        QTest::keyClick(receiver, Qt::Key_A);
        QCOMPARE(modes, QStringList{mode});
        const QChar sep = systemDateSeparator();
        // The imported date is written as two-digit day and month and four-digit year, joined by
        // the system's date separator.
        QCOMPARE(receiver->text(), QStringLiteral("07") + sep + QStringLiteral("03") + sep + QStringLiteral("2025"));
    }

    void pickerRefusesAnUnknownMode_data()
    {
        QTest::addColumn<QString>("mode");
        // The mode must match exactly: another letter case, a leading blank, a word of another
        // dialog or nothing at all is refused.
        QTest::newRow("other case") << "Corsi_data";
        QTest::newRow("blank before") << " corsi_data";
        QTest::newRow("another dialog's word") << "tiratori";
        QTest::newRow("empty") << "";
    }
    void pickerRefusesAnUnknownMode()
    {
        QFETCH(QString, mode);
        QStringList imported;
        TfrmCalendario picker;
        picker.setOnImport([&](const QString& date) { imported.append(date); });
        QSignalSpy finished(&picker, &QDialog::finished);
        ui<QLabel>(picker, "lblMemory")->setText(mode);
        ui<QPushButton>(picker, "btnImportaData")->click();
        // No finished signal means the picker stayed open, and nothing was imported.
        QCOMPARE(finished.count(), 0);
        QCOMPARE(imported, QStringList());
    }

    void pickerCancelKeepsTheField()
    {
        QStringList imported;
        TfrmCalendario picker;
        picker.setOnImport([&](const QString& date) { imported.append(date); });
        ui<QLabel>(picker, "lblMemory")->setText(QStringLiteral("tiratori_studio"));
        // Cancelling rejects the picker without importing.
        ui<QPushButton>(picker, "btnAnnulla")->click();
        QCOMPARE(picker.result(), int(QDialog::Rejected));
        QCOMPARE(imported, QStringList());
    }

    // Enter presses no button that does not have the focus: in a dialog the
    // first push button would be pressed by Enter in any of its fields.
    void noPushButtonIsADefaultButton()
    {
        MessageRecorder messages;
        ModalAnswerer noFurtherDialogs([](QDialog*) { return int(QDialog::Rejected); });
        QStringList walked;
        QStringList defaults;
        int buttons = 0;
        // Each window is built, checked to carry its key as objectName, and walked twice, as built
        // and as shown, since a dialog can choose a default button when it shows.
        for (const auto& [name, build] : everyWindow()) {
            const BuiltWindow built = build();
            QCOMPARE(built.window->objectName(), name);
            walked.append(name);
            // As built, and as shown, when a dialog picks a default button.
            for (const bool shown : {false, true}) {
                // A dialog is shown directly; a screen of the window set goes through showScreen.
                if (shown && built.dialog)
                    built.window->show();
                else if (shown)
                    showScreen(built.window);
                for (const QPushButton* button : built.window->findChildren<QPushButton*>()) {
                    // Buttons are counted in the first pass only, so the shown pass does not count
                    // them twice.
                    buttons += shown ? 0 : 1;
                    if (button->isDefault() || button->autoDefault())
                        defaults.append(name + QLatin1Char('.') + button->objectName());
                }
            }
        }
        // The walk met 28 windows, and removing duplicates leaves 28, so no name appears twice.
        QCOMPARE(walked.size(), 28);
        walked.removeDuplicates();
        QCOMPARE(walked.size(), 28);
        QVERIFY2(buttons > 0, "the walk met no push button at all");
        // A button found in both passes would be listed twice; duplicates go before the compare.
        defaults.removeDuplicates();
        QCOMPARE(defaults, QStringList());
    }

    // A screen reader can name every control a user can reach with Tab and
    // every picture button: by its hint, its caption or its caption label.
    void everyControlHasAnAccessibleName()
    {
        MessageRecorder messages;
        ModalAnswerer noFurtherDialogs([](QDialog*) { return int(QDialog::Rejected); });
        QStringList unnamed;
        int named = 0;
        for (const auto& [name, build] : everyWindow()) {
            const BuiltWindow built = build();
            for (QWidget* control : built.window->findChildren<QWidget*>()) {
                // Only controls whose window is this one, that a layout placed and that would be
                // visible in it are checked.
                if (control->window() != built.window || !laidOut(control) || !control->isVisibleTo(built.window))
                    continue;
                // Controls that Tab can reach are checked, and so is every button, picture buttons
                // included.
                const bool reachable = control->focusPolicy() & Qt::TabFocus;
                if (!reachable && !qobject_cast<QAbstractButton*>(control))
                    continue;
                QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
                // A name of blanks alone counts as no name.
                if (accessible && !accessible->text(QAccessible::Name).trimmed().isEmpty())
                    ++named;
                else
                    unnamed.append(name + QLatin1Char('.') + control->objectName());
            }
        }
        // The lower bound shows that the walk met controls at all; its number is printed on
        // failure.
        QVERIFY2(named > 100, qPrintable(QString::number(named)));
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char(' '))));
    }

    // The ring drawn round the focused button stands out (3:1 at least)
    // against white and against the windows' blue, and is drawn: the
    // borderless rule of the picture buttons does not hide it.
    void focusRingIsSeen()
    {
        // Captures the border width and colour inside each focus rule of the picture button style;
        // every ring must be two pixels wide.
        static const QRegularExpression ringRule(QStringLiteral(":focus\\s*\\{[^}]*border:\\s*(\\d+)px solid (#[0-9A-Fa-f]{6})"));
        QList<QColor> rings;
        for (const QRegularExpressionMatch& rule : ringRule.globalMatch(pictureButtonStyle())) {
            QCOMPARE(rule.captured(1).toInt(), 2);
            rings.append(QColor(rule.captured(2)));
        }
        QVERIFY(!rings.isEmpty());
        for (const QColor& ring : rings) {
            QVERIFY2(contrast(ring, Qt::white) >= 3.0, qPrintable(ring.name()));
            // Both contrasts must reach 3:1: against white and against the windows' blue.
            QVERIFY2(contrast(ring, QColor(0x42, 0x7A, 0xA8)) >= 3.0, qPrintable(ring.name()));
        }

        // The left edge of a button, half-way down, with and without the focus.
        const auto edge = [](QAbstractButton* button) {
            // Reads the pixel at the left edge of a grab of the button, half-way down, where a
            // border would be drawn.
            return QColor(button->grab().toImage().pixel(0, button->height() / 2));
        };
        auto* push = ui<QPushButton>(frmPassword(), "cmdEsci");
        // With the focus elsewhere, the edge is not the ring colour; once the button has the
        // focus, it is.
        ui<QLineEdit>(frmPassword(), "txtPassword")->setFocus(Qt::TabFocusReason);
        QVERIFY(edge(push) != rings.first());
        push->setFocus(Qt::TabFocusReason);
        QCOMPARE(edge(push), rings.first());

        login(QStringLiteral("primoingressok"));
        QVERIFY(QTest::qWaitForWindowActive(frmAvvio()));
        for (const char* name : {"btnApp01", "imgApp02", "imgEsci"}) {
            auto* button = ui<QToolButton>(frmAvvio(), name);
            // Focus goes back to imgInfo before each button, so each check starts without the
            // ring.
            ui<QToolButton>(frmAvvio(), "imgInfo")->setFocus(Qt::TabFocusReason);
            QVERIFY2(edge(button) != rings.first(), name);
            button->setFocus(Qt::TabFocusReason);
            QVERIFY2(edge(button) == rings.first(), name);
        }
    }

    // Escape runs a window's closing command, so that the window goes as
    // after a click on it; a dialog without one is cancelled.
    void escapeClosesTheWindow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("launcherBack");
        QTest::newRow("body-mass index: Chiudi, not Annulla") << "frmImc" << false;
        QTest::newRow("member search") << "frmTrovaTiratori" << false;
        QTest::newRow("attachments") << "frmAllegaCartella" << false;
        QTest::newRow("photo zoom, no command") << "frmZoom" << false;
        QTest::newRow("help") << "frmGuida" << false;
        QTest::newRow("course list") << "frmApriCatalogo" << true;
        QTest::newRow("course creation") << "frmCreaCatalogo" << true;
    }
    void escapeClosesTheWindow()
    {
        QFETCH(QString, window);
        QFETCH(bool, launcherBack);
        MessageRecorder messages;
        // Looks up the window in everyWindow by its name; a name missing from that list fails the
        // test.
        const auto found = std::find_if(everyWindow().begin(), everyWindow().end(),
                                        [&](const auto& entry) { return entry.first == window; });
        QVERIFY(found != everyWindow().end());
        const BuiltWindow built = found->second();
        showScreen(built.window);
        // Offscreen, a dialog over a shown window is not made active by itself.
        QApplication::setActiveWindow(built.window);
        QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == built.window; }));
        // The weight is typed into the index window so that the check after Escape can show it was
        // left there.
        auto* imcWeight = window == QLatin1String("frmImc") ? ui<QLineEdit>(built.window, "txtPeso") : nullptr;
        if (imcWeight)
            imcWeight->setText(QStringLiteral("70"));
        // The key goes to the focused control when there is one, otherwise to the window itself.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : built.window;
        QTest::keyClick(target, Qt::Key_Escape);
        QVERIFY(!built.window->isVisible());
        // Only the course screens bring the launcher back; the dialogs leave it as it was.
        QCOMPARE(frmAvvio()->isVisible(), launcherBack);
        // The closing command ends a dialog its own way; without one, it is cancelled.
        if (window == QLatin1String("frmZoom"))
            QCOMPARE(qobject_cast<QDialog*>(built.window)->result(), int(QDialog::Rejected));
        if (imcWeight)
            QCOMPARE(imcWeight->text(), QStringLiteral("70"));
        QVERIFY(messages.shown.isEmpty());
    }

    // From the login to a member card and to a course's lesson card with the
    // keyboard alone: Tab and the arrows walk the launcher in reading order,
    // Enter opens what has the focus, Alt and a caption's underlined letter
    // open it directly, Enter in the course list opens the selected course.
    void launcherAndCourseListByKeyboard()
    {
        MessageRecorder messages;
        QFile course(m_program->folder.path(QStringLiteral("Yoga.gym")));
        QVERIFY(course.open(QIODevice::WriteOnly));
        course.close();
        // The object name of the focused control, or an empty string when nothing has the focus.
        const auto focused = [] { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); };
        // Sends a key where a real key would go: to the focused control, or else to the active
        // window.
        const auto press = [](int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow(),
                            Qt::Key(key), modifiers);
        };

        QTest::keyClicks(ui<QLineEdit>(frmPassword(), "txtPassword"), QStringLiteral("primoingressok"));
        press(Qt::Key_Return);
        QVERIFY(QTest::qWaitForWindowActive(frmAvvio()));
        // The launcher's controls in the order Tab must visit them.
        const QStringList readingOrder = QStringLiteral("imgInfo imgGuida imgApp01 imgApp02 imgApp03 btnApp01 btnApp02 "
                                                        "btnApp03 imgSito imgCrediti imgEsci")
                                             .split(QLatin1Char(' '));
        ui<QToolButton>(frmAvvio(), "imgInfo")->setFocus(Qt::TabFocusReason);
        QStringList walked{focused()};
        // One Tab fewer than the list is long, since the first control was focused directly.
        for (int i = 1; i < readingOrder.size(); ++i) {
            press(Qt::Key_Tab);
            walked.append(focused());
        }
        QCOMPARE(walked, readingOrder);
        // From imgEsci, Up goes to imgCrediti and Left to imgSito; Down and Right then lead back
        // to imgEsci.
        press(Qt::Key_Up);
        QCOMPARE(focused(), QStringLiteral("imgCrediti"));
        press(Qt::Key_Left);
        QCOMPARE(focused(), QStringLiteral("imgSito"));
        press(Qt::Key_Down);
        press(Qt::Key_Right);
        QCOMPARE(focused(), QStringLiteral("imgEsci"));
        // Four steps back from imgEsci pass imgCrediti, imgSito and btnApp03 and stop on btnApp02.
        for (int i = 0; i < 4; ++i)
            press(Qt::Key_Backtab);
        QCOMPARE(focused(), QStringLiteral("btnApp02"));
        press(Qt::Key_Left);
        QCOMPARE(focused(), QStringLiteral("btnApp01"));
        press(Qt::Key_Return);
        QVERIFY(QTest::qWaitForWindowActive(frmTiratori()));
        QCOMPARE(visibleWindows(), QList<QWidget*>{frmTiratori()});
        press(Qt::Key_Escape);
        QVERIFY(QTest::qWaitForWindowActive(frmAvvio()));
        QCOMPARE(visibleWindows(), QList<QWidget*>{frmAvvio()});
        // Alt with a caption's underlined letter opens that screen at once, and Escape returns to
        // the launcher each time.
        press(Qt::Key_A, Qt::AltModifier);
        QVERIFY(QTest::qWaitForWindowActive(frmTiratori()));
        press(Qt::Key_Escape);
        QVERIFY(QTest::qWaitForWindowActive(frmAvvio()));
        press(Qt::Key_C, Qt::AltModifier);
        QVERIFY(QTest::qWaitForWindowActive(frmCreaCatalogo()));
        press(Qt::Key_Escape);
        QVERIFY(QTest::qWaitForWindowActive(frmAvvio()));
        {
            // The answerer lives only in this block, so the dialogs opened later are not answered
            // by it.
            QStringList dialogs;
            ModalAnswerer help([&](QDialog* dialog) {
                dialogs.append(dialog->objectName());
                return int(QDialog::Rejected);
            });
            press(Qt::Key_F1);
            QCOMPARE(dialogs, QStringList{QStringLiteral("frmGuida")});
        }

        // The course list: Tab reaches its buttons and the list, which makes
        // its first course the current one; Space selects it, Enter opens it.
        press(Qt::Key_P, Qt::AltModifier);
        QVERIFY(QTest::qWaitForWindowActive(frmApriCatalogo()));
        QStringList reached;
        // At most eight Tabs, stopping once the list has the focus; eight more then gather the
        // other controls the cycle reaches.
        for (int i = 0; i < 8 && !reached.contains(QStringLiteral("lstFiles")); ++i) {
            press(Qt::Key_Tab);
            reached.append(focused());
        }
        QVERIFY2(reached.contains(QStringLiteral("lstFiles")), qPrintable(reached.join(QLatin1Char(' '))));
        for (int i = 0; i < 8; ++i) {
            press(Qt::Key_Tab);
            reached.append(focused());
        }
        for (const char* button : {"btnApri", "btnElimina", "btnAnnulla", "imgGuida"})
            QVERIFY2(reached.contains(QLatin1String(button)), button);
        ui<QListWidget>(frmApriCatalogo(), "lstFiles")->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Return);
        QCOMPARE(messages.shown.size(), 1);  // nothing selected yet: the button's warning
        // Space selects the current item, which the focus made the first course; Return then opens
        // it.
        press(Qt::Key_Space);
        QCOMPARE(ui<QListWidget>(frmApriCatalogo(), "lstFiles")->selectedItems().size(), 1);
        press(Qt::Key_Return);
        QVERIFY(QTest::qWaitForWindowActive(frmCorsi()));
        QCOMPARE(visibleWindows(), QList<QWidget*>{frmCorsi()});
        QCOMPARE(ui<QLabel>(frmCorsi(), "lblNome")->text(), QStringLiteral("Yoga"));
        // Opening the course adds no message to the earlier warning.
        QCOMPARE(messages.shown.size(), 1);
    }

    // Delete in the course list asks the delete button's question.
    void deleteKeyAsksToDeleteTheSelectedCourse()
    {
        MessageRecorder messages;
        // The confirmation is answered no, so the course file must still exist afterwards.
        messages.confirmAnswer = false;
        QFile course(m_program->folder.path(QStringLiteral("Yoga.gym")));
        QVERIFY(course.open(QIODevice::WriteOnly));
        course.close();
        login(QStringLiteral("primoingressok"));
        ui<QToolButton>(frmAvvio(), "btnApp03")->click();
        QVERIFY(QTest::qWaitForWindowActive(frmApriCatalogo()));
        auto* list = ui<QListWidget>(frmApriCatalogo(), "lstFiles");
        list->setFocus(Qt::TabFocusReason);
        // The first course is selected, as Delete acts on the selection.
        list->item(0)->setSelected(true);
        QTest::keyClick(list, Qt::Key_Delete);
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.lastKind(), MessageKind::Confirmation);
        QVERIFY(messages.lastText().startsWith(QStringLiteral("Si sta per eliminare l'archivio del corso selezionato.")));
        QVERIFY(course.exists());
    }

    // A field with a focus frame goes while it has the focus: it says so
    // as it is destroyed, after the frame that lies behind it is gone. (A
    // whole window hides first, and on this platform the focus leaves it
    // then; its panel goes the way the crash went.)
    void destroyingAFramedFieldThatHasTheFocus_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("frame");
        QTest::newRow("login") << "frmPassword"
                               << "txtPassword"
                               << "effPassword";
        QTest::newRow("password change") << "frmCambiaPassword"
                                         << "txtPasswordNew"
                                         << "effPasswordNew";
        QTest::newRow("member search") << "frmTrovaTiratori"
                                       << "txtCel"
                                       << "effCampo06";
        QTest::newRow("lesson search") << "frmTrovaLezioni"
                                       << "txtNote"
                                       << "effNote";
    }
    void destroyingAFramedFieldThatHasTheFocus()
    {
        QFETCH(QString, window);
        QFETCH(QString, field);
        QFETCH(QString, frame);
        // Each window is built afresh and owned here; the search dialogs take the login as parent.
        std::unique_ptr<QWidget> w;
        if (window == QLatin1String("frmPassword"))
            w = std::make_unique<TfrmPassword>();
        else if (window == QLatin1String("frmCambiaPassword"))
            w = std::make_unique<TfrmCambiaPassword>();
        else if (window == QLatin1String("frmTrovaTiratori"))
            w = std::make_unique<TfrmTrovaTiratori>(frmPassword());
        else
            w = std::make_unique<TfrmTrovaLezioni>(frmPassword());
        QCOMPARE(w->objectName(), window);
        showScreen(w.get());
        QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == w.get(); }));
        QPointer<QLineEdit> focused = w->findChild<QLineEdit*>(field);
        focused->setFocus();
        QVERIFY(focused->hasFocus());
        QWidget* behind = w->findChild<QWidget*>(frame);
        QVERIFY(behind->isVisible());
        QWidget* panel = focused->parentWidget();
        // The frame and the field share the same panel, so deleting the panel destroys both.
        QCOMPARE(behind->parentWidget(), panel);
        // Deleting the panel while its field has the focus must not crash: the QPointer turns null
        // and the window stays shown.
        delete panel;
        QVERIFY(focused.isNull());
        QVERIFY(w->isVisible());
        // The window itself is destroyed only after the checks.
        w.reset();
    }

    void dateFieldKeys()
    {
        // The lesson card's own date field, as the card installs it.
        QLineEdit* field = ui<QLineEdit>(frmCorsi(), "txtData");
        QWidget* next = ui<QLineEdit>(frmCorsi(), "txtOraInizio");
        showScreen(frmCorsi());
        QVERIFY(QTest::qWaitForWindowActive(frmCorsi()));
        // The field already holds a date, yet the picker opens on today's.
        field->setText(QStringLiteral("01/02/2026"));
        field->setFocus();

        int pickersShown = 0;
        QList<QDate> openedOn;
        QStringList modes;
        QList<QWidget*> owners;
        // Counts each modal dialog; for a picker it records the date it opened on, its mode and
        // its owner, then imports a chosen date.
        ModalAnswerer answer([&](QDialog* dialog) {
            ++pickersShown;
            auto* picker = dynamic_cast<TfrmCalendario*>(dialog);
            if (!picker)
                return int(QDialog::Rejected);
            openedOn.append(ui<QCalendarWidget>(picker, "calAppuntamenti")->selectedDate());
            modes.append(ui<QLabel>(picker, "lblMemory")->text());
            owners.append(picker->parentWidget());
            ui<QCalendarWidget>(picker, "calAppuntamenti")->setSelectedDate(QDate(2025, 3, 7));
            ui<QPushButton>(picker, "btnImportaData")->click();
            return picker->result();
        });

        QTest::keyClick(field, Qt::Key_A);
        QCOMPARE(pickersShown, 1);
        // A field that holds a date still opens on today's date.
        QCOMPARE(openedOn, QList<QDate>{kFixedToday});
        QCOMPARE(modes, QStringList{QStringLiteral("corsi_data")});
        QCOMPARE(owners, QList<QWidget*>{frmCorsi()});
        QCOMPARE(field->text(), dateToText(QDate(2025, 3, 7)));
        // Tab in the field opens the picker a second time instead of moving on.
        QTest::keyClick(field, Qt::Key_Tab);
        QCOMPARE(pickersShown, 2);
        // Backspace and Delete each empty the whole field rather than a single character.
        QTest::keyClick(field, Qt::Key_Backspace);
        QCOMPARE(field->text(), QString());
        field->setText(QStringLiteral("x"));
        QTest::keyClick(field, Qt::Key_Delete);
        QCOMPARE(field->text(), QString());
        // Return moves the focus to the start-time field without opening the picker.
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), next);
        QCOMPARE(pickersShown, 2);
    }
};

QTEST_MAIN(TestShellWindows)
#include "tst_shell_windows.moc"
