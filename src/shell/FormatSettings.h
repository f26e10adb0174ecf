#pragma once

#include <QChar>
#include <QDate>
#include <QString>

// The process-wide date and number conventions: dates as "dd/mm/yyyy", where
// the slash stands for the system's date separator, and numbers with a comma.

// Makes the conventions the default of every Qt widget and conversion of the
// process (Italian texts, decimal comma). Every window's creation calls it.
void applyFormatSettings();

// The date separator of the system's regional settings; "/" when they name none.
QChar systemDateSeparator();

// "dd/mm/yyyy" with the given separator.
QString dateToText(const QDate& date, QChar separator);
// "dd/mm/yyyy" with the system's separator.
QString dateToText(const QDate& date);

constexpr QChar kDecimalSeparator = QLatin1Char(',');
