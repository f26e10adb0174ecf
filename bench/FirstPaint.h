#pragma once

// What the start-up probes report: the time from the process's exec to the
// end of a window's first paint, and the peak memory at that moment. The
// benchmark driver puts its clock reading just before the exec into
// ZEFIRANO_BENCH_T0 (CLOCK_MONOTONIC, nanoseconds).

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>

namespace bench {

inline qint64 monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

inline double msSince(qint64 startNs)
{
    return double(monotonicNs() - startNs) / 1e6;
}

inline double msSinceExec()
{
    return msSince(qEnvironmentVariable("ZEFIRANO_BENCH_T0").toLongLong());
}

// VmHWM of /proc/self/status, in KiB.
inline long peakMemoryKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// Runs `then` once, right after the first paint event of `window` has been
// handled.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget* window, std::function<void()> then) : QObject(window), m_then(std::move(then))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && m_then) {
            auto then = std::move(m_then);
            m_then = nullptr;
            QTimer::singleShot(0, this, then);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_then;
};

// Reports the start-up; with ZEFIRANO_BENCH_EXIT_AT_PAINT set the process ends
// right there, so that an instruction count (valgrind --tool=callgrind)
// covers the start-up alone and no tear-down.
inline void reportStartUp()
{
    std::printf("startup_ms %.3f peak_kib %ld\n", msSinceExec(), peakMemoryKiB());
    std::fflush(stdout);
    if (qEnvironmentVariableIsSet("ZEFIRANO_BENCH_EXIT_AT_PAINT"))
        std::_Exit(0);
}

// The yardsticks' run: shows `window` at the login window's size, reports
// the start-up at its first paint and ends.
inline int showAndReport(QWidget& window)
{
    window.resize(360, 378);
    new AfterFirstPaint(&window, [] {
        reportStartUp();
        QCoreApplication::quit();
    });
    window.show();
    return QCoreApplication::exec();
}

}
