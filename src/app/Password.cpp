/*
 * The login window checks the typed password against the stored one. On a match it hands its place
 * to the launcher, starts the daily backup and warns if the program folder cannot be written. OK
 * is enabled only while the field holds more than blanks, and Enter triggers it under the same
 * test. Closing the window or giving the exit command quits the application, because quitting on
 * the last window closed is turned off at start-up.
 */
#include "app/Password.h"

#include "app/AutoBackup.h"
#include "app/Avvio.h"
#include "app/CambiaPassword.h"
#include "app/WindowSet.h"
#include "shell/Commands.h"
#include "shell/EnterKey.h"
#include "shell/FocusHighlight.h"
#include "shell/Messages.h"
#include "shell/PrerenderedPicture.h"
#include "shell/Screens.h"
#include "storage/PasswordFile.h"
#include "storage/ProgramFolder.h"
#include "storage/Text.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>

namespace {
// Said once per login when the folder is read-only; the program then works
// as before, and every save says that it failed.
QString readOnlyFolderMessage(const QString& folder)
{
    // The path gets native separators and loses a trailing separator unless it is that separator
    // alone, so "C:/Zefirano/" reads "C:\Zefirano" on Windows.
    QString shown = QDir::toNativeSeparators(folder);
    if (shown.size() > 1 && shown.endsWith(QDir::separator()))
        shown.chop(1);
    return QStringLiteral("Zefirano non può scrivere nella sua cartella ") + shown
        + QStringLiteral(", quindi schede, corsi, password e copie giornaliere non possono essere salvati: "
                         "copiare la cartella in una posizione in cui si può scrivere oppure dare all'utente "
                         "il permesso di scrittura su questa cartella.");
}
}

TfrmPassword::TfrmPassword(QWidget* parent) : QWidget(parent, windowFlagsFor(WindowStyle::Fixed))
{
    setupUi(this);
    prepareWindow(this, WindowStyle::Fixed);
    imgLogo->setPixmap(prerenderedPicture(u"logo", devicePixelRatioF()));
    highlightByFrame(txtPassword, effPassword);
    connect(txtPassword, &QLineEdit::textChanged, this, &TfrmPassword::txtPasswordChange);
    onEnterKey(txtPassword, [this] {
        if (!trimBlanks(txtPassword->text()).isEmpty())
            cmdOKClick();
    });
    connectCommands(this, {
                              {cmdOK, &TfrmPassword::cmdOKClick},
                              {cmdEsci, &TfrmPassword::cmdEsciClick},
                              {btnCambiaPassword, &TfrmPassword::btnCambiaPasswordClick},
                          });
}

void TfrmPassword::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    txtPassword->setFocus(Qt::OtherFocusReason);
}

void TfrmPassword::closeEvent(QCloseEvent* event)
{
    // The login is the program's main window: closing it, from the window
    // manager too, ends the program as its exit command does.
    event->accept();
    QApplication::quit();
}

void TfrmPassword::txtPasswordChange()
{
    cmdOK->setEnabled(!trimBlanks(txtPassword->text()).isEmpty());
}

void TfrmPassword::cmdOKClick()
{
    // No stored value means the password file could not be read; the login stays as it is, with
    // the field untouched.
    const std::optional<QString> stored = PasswordFile::readStored();
    if (!stored) {
        showPlainMessage(QStringLiteral("Attenzione: si è verificato un errore durante la procedura di lettura "
                                        "della password. Si consiglia di reinstallare il software."));
        return;
    }
    // The typed text is normalised by PasswordFile before it is compared with what readStored gave
    // back.
    if (PasswordFile::normalise(txtPassword->text()) == *stored) {
        switchScreen(this, frmAvvio());
        // The backup starts only after the launcher has taken the login's place.
        startDailyBackup();
        if (!programFolderWritable())
            showPlainMessage(readOnlyFolderMessage(programFolder()));
        return;
    }
    showPlainMessage(QStringLiteral("Attenzione: password errata."));
    // A wrong password empties the field, which also disables OK through txtPasswordChange, and
    // gives the field the focus back.
    txtPassword->clear();
    txtPassword->setFocus(Qt::OtherFocusReason);
}

void TfrmPassword::cmdEsciClick()
{
    close();
    QApplication::quit();
}

void TfrmPassword::btnCambiaPasswordClick()
{
    switchScreen(this, frmCambiaPassword());
}
