/*
 * A fixed dialog that takes a tax code and tells whether ControllaCodFisc accepts it. As the code
 * is typed it is capped at 16 characters, stripped of blanks and turned to upper-case ASCII
 * letters. Enter moves to the check command. A code of the wrong length keeps the dialog open, and
 * any verdict closes it through accept.
 */
#include "checks/CodFisc.h"

#include "checks/TaxCode.h"
#include "shell/Commands.h"
#include "shell/EnterKey.h"
#include "shell/FormatSettings.h"
#include "shell/Messages.h"
#include "shell/Screens.h"
#include "shell/TypingRule.h"
#include "storage/Text.h"

namespace {
constexpr int kCodeLength = 16;

const QString kWrongLengthMessage = QStringLiteral(
    "Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.");
const QString kValidMessage = QStringLiteral("Il codice fiscale digitato è VALIDO.");
const QString kWrongMessage = QStringLiteral("Attenzione: il codice fiscale digitato è ERRATO.");
}

TfrmCodFisc::TfrmCodFisc(QWidget* parent) : QDialog(parent, windowFlagsFor(WindowStyle::Fixed))
{
    applyFormatSettings();
    setupUi(this);
    prepareWindow(this, WindowStyle::Fixed);
    txtCodFisc->setMaxLength(kCodeLength);
    connect(txtCodFisc, &QLineEdit::textEdited, this, &TfrmCodFisc::txtCodFiscTyping);
    enterMovesFocusToCommand(txtCodFisc, btnControlla);
    connectCommands(this, {
        {btnControlla, &TfrmCodFisc::btnControllaClick},
        {btnChiudi, &TfrmCodFisc::btnChiudiClick},
    });
}

void TfrmCodFisc::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    txtCodFisc->setFocus(Qt::OtherFocusReason);
}

void TfrmCodFisc::txtCodFiscTyping()
{
    // Only edits by the user reach this (textEdited), so a code put in by setCode keeps its case
    // and blanks until the check.
    applyTypingRule(txtCodFisc, upperAsciiLetters(trimBlanks(txtCodFisc->text())));
}

void TfrmCodFisc::btnControllaClick()
{
    // The check upper-cases again but does not trim, so blanks put in through setCode count toward
    // the 16 and bring the length warning.
    const QString code = upperAsciiLetters(txtCodFisc->text());
    if (code.size() != kCodeLength) {
        showWarning(kWrongLengthMessage);
        txtCodFisc->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (ControllaCodFisc(code))
        showInformation(kValidMessage);
    else
        showWarning(kWrongMessage);
    accept();
}

void TfrmCodFisc::btnChiudiClick()
{
    reject();
}
