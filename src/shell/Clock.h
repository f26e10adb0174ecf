#pragma once

#include <QDate>
#include <QDateTime>

#include <functional>

// Today and now, as the program sees them; tests fix them.
QDate today();
QDateTime now();

using ClockHandler = std::function<QDateTime()>;
void setClock(ClockHandler handler);  // empty: the system clock again
