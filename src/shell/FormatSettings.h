#pragma once

#include <QByteArrayView>
#include <QChar>
#include <QDate>
#include <QString>

#include <optional>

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

// A date read back in that form: day, month and year in that order, between
// the given separators, blanks around it allowed; the day and the month of
// one or two digits, the year of four. Nothing for any other text or for a
// day the calendar does not have.
std::optional<QDate> dateFromText(const QString& text, QChar separator);
// The same for a date as a record holds it, in Windows-1252, read without
// decoding it first.
std::optional<QDate> dateFromAnsiText(QByteArrayView text, QChar separator);

constexpr QChar kDecimalSeparator = QLatin1Char(',');

// A number written with the decimal comma, blanks around it, a sign and an
// exponent allowed, no thousands separator ("35", "35,5", ",5", "-1,5E3");
// nothing when the text is not such a number or too large for a double.
std::optional<double> readDecimalComma(const QString& text);

// A number in the shortest general form with up to 15 significant digits and
// the decimal comma, without thousands separator or trailing zeros: fixed
// notation while the integer part has at most 15 digits, else mantissa and
// exponent ("22,86", "17,5", "25", "1E15", "1,5E20"). The value must be finite.
QString generalNumberText(double value);
