#pragma once

#include "shell/Clock.h"

// Fixes the program's today and now for the life of the object.
struct FixedClock {
    explicit FixedClock(const QDateTime& now) { setClock([now] { return now; }); }
    explicit FixedClock(const QDate& today) : FixedClock(QDateTime(today, QTime(10, 0))) {}
    ~FixedClock() { setClock({}); }
    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;
};
