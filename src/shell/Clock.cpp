/*
 * Reads now and today from a handler set with setClock, or from the system clock while none is
 * set; today is always the date of now.
 */
#include "shell/Clock.h"

namespace {
ClockHandler& handler()
{
    static ClockHandler h;
    return h;
}
}

QDateTime now()
{
    return handler() ? handler()() : QDateTime::currentDateTime();
}

QDate today()
{
    return now().date();
}

void setClock(ClockHandler h)
{
    handler() = std::move(h);
}

QDate sameDayOfMonth(const QDate& day, int year, int month)
{
    const QDate first(year, month, 1);
    return QDate(year, month, qMin(day.day(), first.daysInMonth()));
}
