#include "shell/FormatSettings.h"

#include "storage/Text.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <cstdio>

void applyFormatSettings()
{
    QLocale italian(QLocale::Italian, QLocale::Italy);
    italian.setNumberOptions(QLocale::OmitGroupSeparator);
    QLocale::setDefault(italian);
}

QChar systemDateSeparator()
{
    // The first character of the short date pattern that is not a field letter.
    const QString pattern = QLocale::system().dateFormat(QLocale::ShortFormat);
    for (QChar c : pattern) {
        if (!c.isLetter() && !c.isSpace() && c != QLatin1Char('\''))
            return c;
    }
    return QLatin1Char('/');
}

QString dateToText(const QDate& date, QChar separator)
{
    const auto digits = [](int value, int width) { return QString::number(value).rightJustified(width, QLatin1Char('0')); };
    return digits(date.day(), 2) + separator + digits(date.month(), 2) + separator + digits(date.year(), 4);
}

QString dateToText(const QDate& date)
{
    return dateToText(date, systemDateSeparator());
}

std::optional<QDate> dateFromText(const QString& text, QChar separator)
{
    const QStringList parts = trimBlanks(text).split(separator);
    if (parts.size() != 3)
        return std::nullopt;
    const auto number = [](const QString& digits, int minLength, int maxLength) -> std::optional<int> {
        if (digits.size() < minLength || digits.size() > maxLength)
            return std::nullopt;
        int value = 0;
        for (QChar c : digits) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return std::nullopt;
            value = value * 10 + (c.unicode() - u'0');
        }
        return value;
    };
    const std::optional<int> day = number(parts.at(0), 1, 2);
    const std::optional<int> month = number(parts.at(1), 1, 2);
    const std::optional<int> year = number(parts.at(2), 4, 4);
    if (!day || !month || !year || !QDate::isValid(*year, *month, *day))
        return std::nullopt;
    return QDate(*year, *month, *day);
}

std::optional<double> readDecimalComma(const QString& text)
{
    static const QRegularExpression number(
        QStringLiteral("^[+-]?([0-9]+(,[0-9]*)?|,[0-9]+)([eE][+-]?[0-9]+)?$"));
    const QString trimmed = trimBlanks(text);
    if (!number.match(trimmed).hasMatch())
        return std::nullopt;
    QString c = trimmed;
    c.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = c.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString generalNumberText(double value)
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
