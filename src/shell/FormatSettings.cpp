#include "shell/FormatSettings.h"

#include "storage/Ansi.h"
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

namespace {
char16_t codeUnit(QChar c)
{
    return c.unicode();
}
char16_t codeUnit(char byte)
{
    return static_cast<unsigned char>(byte);
}

// The date in `text`, blanks at both ends already removed: three runs of
// digits between two separators, of one or two, one or two and four digits.
// Read in place, since the expiry counts read two dates of every member.
template <typename Text>
std::optional<QDate> readDate(Text text, char16_t separator)
{
    int fields[3] = {0, 0, 0};
    int lengths[3] = {0, 0, 0};
    int field = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = codeUnit(text[i]);
        if (c == separator) {
            if (++field > 2)
                return std::nullopt;
        } else if (c >= u'0' && c <= u'9') {
            // Past four digits the field is refused anyway; no overflow.
            if (++lengths[field] <= 4)
                fields[field] = fields[field] * 10 + (c - u'0');
        } else {
            return std::nullopt;
        }
    }
    if (field != 2 || lengths[0] < 1 || lengths[0] > 2 || lengths[1] < 1 || lengths[1] > 2 || lengths[2] != 4)
        return std::nullopt;
    if (!QDate::isValid(fields[2], fields[1], fields[0]))
        return std::nullopt;
    return QDate(fields[2], fields[1], fields[0]);
}
}  // namespace

std::optional<QDate> dateFromText(const QString& text, QChar separator)
{
    const QString trimmed = trimBlanks(text);
    return readDate(QStringView(trimmed), separator.unicode());
}

std::optional<QDate> dateFromAnsiText(QByteArrayView text, QChar separator)
{
    // Below 0x80 a Windows-1252 byte is the character of the same code; a
    // separator beyond that is read as text.
    if (separator.unicode() >= 0x80)
        return dateFromText(fromAnsi(text), separator);
    return readDate(trimBlankBytes(text), separator.unicode());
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
