/*
 * The password-change window. OK is enabled only while all three fields are non-empty after
 * trimBlanks. cmdOKClick then checks, in order, that the stored password can be read, that the old
 * one matches it, that the new one equals its confirmation and that it can be stored, and only
 * then writes it. Each failed check shows a message and returns, clearing only the fields
 * involved. Leaving the window, by OK or by Esci, goes through closeEvent, which brings back the
 * login window with its password emptied.
 */
#include "app/CambiaPassword.h"

#include "app/Password.h"
#include "app/WindowSet.h"
#include "shell/Commands.h"
#include "shell/EnterKey.h"
#include "shell/FocusHighlight.h"
#include "shell/Messages.h"
#include "shell/PrerenderedPicture.h"
#include "shell/Screens.h"
#include "storage/Crypt.h"
#include "storage/PasswordFile.h"
#include "storage/Text.h"

#include <QCloseEvent>

namespace {
const QString kChangeFailed = QStringLiteral(
    "Attenzione: si è verificato un errore durante la procedura di modifica della password. "
    "Si consiglia di reinstallare il software.");
}

TfrmCambiaPassword::TfrmCambiaPassword(QWidget* parent) : QWidget(parent, windowFlagsFor(WindowStyle::Fixed))
{
    setupUi(this);
    prepareWindow(this, WindowStyle::Fixed);
    // The logo is drawn at the screen's device pixel ratio, so it stays sharp on scaled displays.
    imgLogo->setPixmap(prerenderedPicture(u"logo", devicePixelRatioF()));
    highlightByFrame(txtPasswordOld, effPasswordOld);
    highlightByFrame(txtPasswordNew, effPasswordNew);
    highlightByFrame(txtConferma, effConferma);
    for (QLineEdit* field : {txtPasswordOld, txtPasswordNew, txtConferma})
        connect(field, &QLineEdit::textChanged, this, &TfrmCambiaPassword::fieldsChange);
    // Enter cycles through the three fields and never confirms the change.
    enterMovesFocus(txtPasswordOld, txtPasswordNew);
    enterMovesFocus(txtPasswordNew, txtConferma);
    // The last field leads back to the first, which closes the cycle.
    enterMovesFocus(txtConferma, txtPasswordOld);
    connectCommands(this, {
                              {cmdOK, &TfrmCambiaPassword::cmdOKClick},
                              {cmdEsci, &TfrmCambiaPassword::cmdEsciClick},
                          });
}

void TfrmCambiaPassword::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Every showing starts with empty fields; clearing a non-empty field emits textChanged, so
    // fieldsChange disables OK again.
    txtPasswordOld->clear();
    txtPasswordNew->clear();
    txtConferma->clear();
    txtPasswordOld->setFocus(Qt::OtherFocusReason);
}

void TfrmCambiaPassword::closeEvent(QCloseEvent* event)
{
    // The login window is shown first, and then its password field is emptied.
    TfrmPassword* login = frmPassword();
    showScreen(login);
    login->clearPassword();
    event->accept();
}

void TfrmCambiaPassword::fieldsChange()
{
    // For example, old "abc", new "   " and confirm "x" leave OK disabled, because the new field
    // trims to empty.
    cmdOK->setEnabled(!trimBlanks(txtPasswordOld->text()).isEmpty()
                      && !trimBlanks(txtPasswordNew->text()).isEmpty()
                      && !trimBlanks(txtConferma->text()).isEmpty());
}

void TfrmCambiaPassword::cmdOKClick()
{
    const std::optional<QString> stored = PasswordFile::readStored();
    if (!stored) {
        showPlainMessage(kChangeFailed);
        return;
    }
    // The typed old password is normalised the same way as the stored form before the comparison;
    // on a mismatch only the old field is cleared.
    if (PasswordFile::normalise(txtPasswordOld->text()) != *stored) {
        showPlainMessage(QStringLiteral("Attenzione: vecchia password errata."));
        txtPasswordOld->clear();
        txtPasswordOld->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Compared after trimBlanks, as fieldsChange does; both new fields are cleared so they must be
    // typed again together.
    if (trimBlanks(txtPasswordNew->text()) != trimBlanks(txtConferma->text())) {
        showPlainMessage(QStringLiteral("Attenzione: la nuova password non è stata confermata correttamente. "
                                        "E' necessario reinserire entrambi i valori."));
        txtPasswordNew->clear();
        txtConferma->clear();
        txtPasswordNew->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The stored form keeps 255 characters of 8 bits at most: anything else
    // could be stored but never typed back.
    if (!isStorablePassword(PasswordFile::normalise(txtPasswordNew->text()))) {
        showWarning(QStringLiteral("Attenzione: la nuova password non è valida. Può contenere al massimo "
                                   "255 caratteri e nessun carattere speciale come il simbolo dell'euro (€)."));
        txtPasswordNew->clear();
        txtConferma->clear();
        txtPasswordNew->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A failed write leaves the window open with the fields as typed.
    if (!PasswordFile::store(txtPasswordNew->text())) {
        showPlainMessage(kChangeFailed);
        return;
    }
    showPlainMessage(QStringLiteral("Modifica della password completata con successo."));
    // close() runs closeEvent, which returns to the login window.
    close();
}

void TfrmCambiaPassword::cmdEsciClick()
{
    close();
}
