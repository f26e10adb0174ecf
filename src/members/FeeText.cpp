/*
 * Turns whatever is left in the fee field into the record's comma form with two decimals. Blank,
 * unreadable, negative or non-finite input gives "0,00".
 */
#include "members/FeeText.h"

#include "shell/FormatSettings.h"
#include "storage/Text.h"

#include <cmath>
#include <optional>

namespace {
const QString kZeroFee = QStringLiteral("0,00");
}

QString normaliseFee(const QString& input)
{
    if (trimBlanks(input).isEmpty())
        return kZeroFee;

    const std::optional<double> amount = readDecimalComma(input);
    if (!amount || *amount < 0)
        return kZeroFee;
    // Rounds half up by truncation. For example, 35,5 becomes 3550 + 0.5, which truncates to 3550,
    // giving 35,5 after the division.
    const double cents = std::trunc(*amount * 100 + 0.5);
    if (!std::isfinite(cents))
        return kZeroFee;
    QString text = generalNumberText(cents / 100);

    if (!text.contains(QLatin1Char(',')))
        text += QStringLiteral(",00");
    if (trimBlanks(text) == QLatin1String(","))
        text = kZeroFee;
    if (text.startsWith(QLatin1Char(',')))
        text = QLatin1Char('0') + trimBlanks(text);
    if (text.endsWith(QLatin1Char(',')))
        text = trimBlanks(text) + QStringLiteral("00");
    // A single decimal digit gets its second one, so "35,5" becomes "35,50".
    if (text.size() >= 2 && text.at(text.size() - 2) == QLatin1Char(',') && text.back().isDigit())
        text = trimBlanks(text) + QLatin1Char('0');
    return text;
}
