#pragma once

#include <QDate>
#include <QDateTime>

#include <functional>

// Today and now, as the program sees them; tests fix them.
QDate today();
QDateTime now();

// The day of the given month that keeps the day of `day`, or the month's
// last day when the month is shorter.
QDate sameDayOfMonth(const QDate& day, int year, int month);

using ClockHandler = std::function<QDateTime()>;
void setClock(ClockHandler handler);  // empty: the system clock again
