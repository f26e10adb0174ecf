// The fee as left in the member card's fee field, typed or pasted: whatever
// it holds becomes digits, a comma and two decimals, or, for an amount of more
// than fifteen digits, the exponent form the rounding writes ("1E15,00", and
// "1,1E56" when the mantissa has decimals, since the text then holds a comma).

#include "FuzzInput.h"
#include "members/FeeText.h"

#include <QRegularExpression>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QRegularExpression feeForm(
        QStringLiteral("^([0-9]+,[0-9][0-9]|[0-9]+(,[0-9]+)?E[0-9]+(,00)?)$"));
    const QString fee = normaliseFee(fuzz::textOf(data, size));
    fuzz::require(feeForm.match(fee).hasMatch(), "a fee is digits, a comma and two decimals, or an exponent form");
    // Up to twelve integer digits a double holds every cent exactly; the
    // exponent form is the record's, not one the fee field reads back.
    if (fee.size() <= 15 && !fee.contains(QLatin1Char('E')))
        fuzz::require(normaliseFee(fee) == fee, "a fee in its normal form stays as it is");
    return 0;
}
