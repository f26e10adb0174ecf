#include "checks/PartitaIva.h"

#include "checks/VatNumber.h"
#include "shell/Commands.h"
#include "shell/EnterKey.h"
#include "shell/FormatSettings.h"
#include "shell/KeyFilters.h"
#include "shell/Messages.h"
#include "shell/Screens.h"
#include "storage/Text.h"

#include <QValidator>

namespace {
constexpr int kNumberLength = 11;

const QString kWrongLengthMessage = QStringLiteral(
    "Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.");
const QString kValidMessage = QStringLiteral(
    "Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
    "E' stato rilasciato dall'Ufficio IVA del Comune di ");
const QString kWrongMessage = QStringLiteral(
    "Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
    "Non è quindi possibile fornire informazioni relative all'Ufficio IVA che lo ha rilasciato.");

// Keeps what the user types or pastes within a length, as a maximum length
// would, but leaves alone a longer text that the caller puts into the field:
// a maximum length would cut it, and the check would then judge a number the
// caller never gave instead of reporting the wrong length.
class TypedLengthLimit : public QValidator {
public:
    TypedLengthLimit(int length, QObject* parent) : QValidator(parent), m_length(length) {}
    State validate(QString& input, int&) const override
    {
        return input.size() <= m_length ? Acceptable : Invalid;
    }

private:
    int m_length;
};
}

TfrmPartitaIva::TfrmPartitaIva(QWidget* parent) : QDialog(parent, windowFlagsFor(WindowStyle::Fixed))
{
    applyFormatSettings();
    setupUi(this);
    prepareWindow(this, WindowStyle::Fixed);
    txtPartitaIva->setValidator(new TypedLengthLimit(kNumberLength, txtPartitaIva));
    enterMovesFocusToCommand(txtPartitaIva, btnControlla);
    allowOnlyCharacters(txtPartitaIva, kDigits);
    connectCommands(this, {
        {btnControlla, &TfrmPartitaIva::btnControllaClick},
        {btnChiudi, &TfrmPartitaIva::btnChiudiClick},
    });
}

void TfrmPartitaIva::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    txtPartitaIva->setFocus(Qt::OtherFocusReason);
}

void TfrmPartitaIva::btnControllaClick()
{
    const QString number = upperAsciiLetters(txtPartitaIva->text());
    if (number.size() != kNumberLength) {
        showWarning(kWrongLengthMessage);
        txtPartitaIva->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (ControllaPartitaIva(number))
        showInformation(kValidMessage + vatOfficeName(vatOfficeCode(number)) + QLatin1Char('.'));
    else
        showWarning(kWrongMessage);
    accept();
}

void TfrmPartitaIva::btnChiudiClick()
{
    reject();
}
