/*
 * A fixed dialog that computes the body-mass index from a weight and a height and shows the weight
 * class for women or for men. Key presses in the two fields pass a digit filter and clear any
 * result shown, and Enter moves to the next field. Each class command checks weight, then height,
 * and computes the index. It then fills its own class label and empties the other.
 */
#include "checks/Imc.h"

#include "shell/Commands.h"
#include "shell/EnterKey.h"
#include "shell/FormatSettings.h"
#include "shell/KeyFilters.h"
#include "shell/Messages.h"
#include "shell/Screens.h"
#include "storage/Text.h"

#include <QKeyEvent>

namespace {
const QString kNoWeightMessage = QStringLiteral(
    "Attenzione: per calcolare l'I.M.C. è necessario indicare il peso in kg.");
const QString kZeroWeightMessage = QStringLiteral("Attenzione: il peso non può essere uguale a zero.");
const QString kNoHeightMessage = QStringLiteral(
    "Attenzione: per calcolare l'I.M.C. è necessario indicare la statura in cm.");
const QString kZeroHeightMessage = QStringLiteral("Attenzione: la statura non può essere uguale a zero.");
// Only a pasted text, or one handed over by the member card, can be no number.
const QString kWeightNotANumberMessage = QStringLiteral(
    "Attenzione: il peso indicato non è un numero valido.");
const QString kHeightNotANumberMessage = QStringLiteral(
    "Attenzione: la statura indicata non è un numero valido.");
const QString kTooLargeMessage = QStringLiteral(
    "Attenzione: con il peso e la statura indicati non è possibile calcolare l'I.M.C.");
}

TfrmImc::TfrmImc(QWidget* parent) : QDialog(parent, windowFlagsFor(WindowStyle::Fixed))
{
    applyFormatSettings();
    setupUi(this);
    prepareWindow(this, WindowStyle::Fixed);
    txtPeso->setMaxLength(8);
    txtStatura->setMaxLength(8);
    // Each handler returns true for Enter and for any key the digit filter rejects.
    onKeyPress(txtPeso, [this](QKeyEvent* key) { return txtPesoKeyDown(key); });
    onKeyPress(txtStatura, [this](QKeyEvent* key) { return txtStaturaKeyDown(key); });
    connectCommands(this, {
        {btnDonna, &TfrmImc::btnDonnaClick},
        {btnUomo, &TfrmImc::btnUomoClick},
        {btnAnnulla, &TfrmImc::btnAnnullaClick},
        {btnChiudi, &TfrmImc::btnChiudiClick},
    });
}

bool TfrmImc::txtPesoKeyDown(const QKeyEvent* key)
{
    return inputKeyDown(key, txtStatura);
}

bool TfrmImc::txtStaturaKeyDown(const QKeyEvent* key)
{
    return inputKeyDown(key, txtImc);
}

bool TfrmImc::inputKeyDown(const QKeyEvent* key, QWidget* next)
{
    // A result shown never outlives a change of the inputs, whatever the key.
    clearResult();
    // Enter moves the focus on and is consumed: weight leads to height, and height leads to the
    // index field.
    if (isEnterKey(key)) {
        next->setFocus(Qt::TabFocusReason);
        return true;
    }
    return !keyPassesFilter(key->key(), key->text(), kDigits);
}

void TfrmImc::clearResult()
{
    txtImc->clear();
    repUomo->clear();
    repDonna->clear();
}

void TfrmImc::btnDonnaClick()
{
    calculate(BmiTable::Women, repDonna, repUomo);
}

void TfrmImc::btnUomoClick()
{
    calculate(BmiTable::Men, repUomo, repDonna);
}

std::optional<double> TfrmImc::readInput(QLineEdit* field, const QString& notANumberMessage)
{
    // readDecimalComma gives nothing for text that is no number; the warning then names the field
    // and puts the focus back on it.
    const std::optional<double> value = readDecimalComma(field->text());
    if (!value) {
        showWarning(notANumberMessage);
        field->setFocus(Qt::OtherFocusReason);
    }
    return value;
}

void TfrmImc::calculate(BmiTable table, QLabel* classLabel, QLabel* otherLabel)
{
    if (trimBlanks(txtPeso->text()).isEmpty()) {
        showWarning(kNoWeightMessage);
        txtPeso->setFocus(Qt::OtherFocusReason);
        return;
    }
    const std::optional<double> weight = readInput(txtPeso, kWeightNotANumberMessage);
    if (!weight)
        return;
    // Anything below 1, not only zero, gets the zero message, so 0,5 kg is refused as zero.
    if (*weight < 1) {
        showWarning(kZeroWeightMessage);
        txtPeso->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (trimBlanks(txtStatura->text()).isEmpty()) {
        showWarning(kNoHeightMessage);
        txtStatura->setFocus(Qt::OtherFocusReason);
        return;
    }
    const std::optional<double> height = readInput(txtStatura, kHeightNotANumberMessage);
    if (!height)
        return;
    if (*height < 1) {
        showWarning(kZeroHeightMessage);
        txtStatura->setFocus(Qt::OtherFocusReason);
        return;
    }

    // With 70 kg and 175 cm: 70 / 1.75² ≈ 22.857, shown as "22,86". The men's table puts it in the
    // normal class, from 20.7 up to 26.4.
    const double index = bodyMassIndex(*weight, *height);
    const std::optional<QString> shown = bodyMassIndexText(index);
    // Only an index so large that index × 100 stops being finite ends here, with no result shown.
    if (!shown) {
        showWarning(kTooLargeMessage);
        return;
    }
    txtImc->setText(*shown);
    // The class comes from the unrounded index, not from the text shown.
    classLabel->setText(weightClassText(index, table));
    // Only one label holds a class at a time: the other table's label is emptied.
    otherLabel->clear();
}

void TfrmImc::btnAnnullaClick()
{
    txtPeso->clear();
    txtStatura->clear();
    clearResult();
    txtPeso->setFocus(Qt::OtherFocusReason);
}

void TfrmImc::btnChiudiClick()
{
    reject();
}
