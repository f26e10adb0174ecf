#include "shell/FormatSettings.h"

#include <QLocale>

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
