#include "members/FeeText.h"

#include "shell/FormatSettings.h"
#include "storage/Text.h"

#include <cmath>
#include <cstdio>
#include <optional>

namespace {
const QString kZeroFee = QStringLiteral("0,00");

// The shortest general form with up to 15 significant digits and the decimal
// comma: fixed notation while the integer part has at most 15 digits, else
// mantissa and exponent ("1E15", "1,5E20").
QString generalForm(double value)
{
    if (value == 0)
        return QStringLiteral("0");
    char buffer[64];
    // d.dddddddddddddde±x: the 15 significant digits and the exponent.
    std::snprintf(buffer, sizeof buffer, "%.14e", value);
    const QString scientific = QString::fromLatin1(buffer);
    const qsizetype e = scientific.indexOf(QLatin1Char('e'));
    const int exponent = scientific.mid(e + 1).toInt();
    QString digits = scientific.left(e);
    const bool negative = digits.startsWith(QLatin1Char('-'));
    if (negative)
        digits.remove(0, 1);
    digits.remove(QLatin1Char('.'));
    while (digits.size() > 1 && digits.endsWith(QLatin1Char('0')))
        digits.chop(1);

    QString result;
    if (exponent >= 15 || exponent < -4) {
        result = digits.left(1);
        if (digits.size() > 1)
            result += QLatin1Char(',') + digits.mid(1);
        result += QLatin1Char('E') + QString::number(exponent);
    } else if (exponent < 0) {
        result = QStringLiteral("0,") + QString(-exponent - 1, QLatin1Char('0')) + digits;
    } else {
        const int integerDigits = exponent + 1;
        if (digits.size() <= integerDigits) {
            result = digits + QString(integerDigits - digits.size(), QLatin1Char('0'));
        } else {
            result = digits.left(integerDigits) + QLatin1Char(',') + digits.mid(integerDigits);
        }
    }
    return negative ? QLatin1Char('-') + result : result;
}
}

QString normaliseFee(const QString& input)
{
    if (trimBlanks(input).isEmpty())
        return kZeroFee;

    const std::optional<double> amount = readDecimalComma(input);
    if (!amount || *amount < 0)
        return kZeroFee;
    const double cents = std::trunc(*amount * 100 + 0.5);
    if (!std::isfinite(cents))
        return kZeroFee;
    QString text = generalForm(cents / 100);

    if (!text.contains(QLatin1Char(',')))
        text += QStringLiteral(",00");
    if (trimBlanks(text) == QLatin1String(","))
        text = kZeroFee;
    if (text.startsWith(QLatin1Char(',')))
        text = QLatin1Char('0') + trimBlanks(text);
    if (text.endsWith(QLatin1Char(',')))
        text = trimBlanks(text) + QStringLiteral("00");
    if (text.size() >= 2 && text.at(text.size() - 2) == QLatin1Char(',') && text.back().isDigit())
        text = trimBlanks(text) + QLatin1Char('0');
    return text;
}
