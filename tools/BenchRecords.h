#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <vector>

// What the benchmark programs share: writing a made-up record file and
// timing a piece of work.

// Writes records 1 to `count`, each made by `madeUp(k)`, into the file
// `path` (replaced), in large pieces so that the writing itself is quick.
template <typename MakeRecord>
bool writeRecordFile(const QString& path, int count, MakeRecord madeUp)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray chunk;
    for (int k = 1; k <= count; ++k) {
        chunk += madeUp(k).toBytes();
        if (chunk.size() > (8 << 20) || k == count) {
            if (file.write(chunk) != chunk.size())
                return false;
            chunk.clear();
        }
    }
    return true;
}

// The median wall time of `runs` runs of `work`, in milliseconds.
inline double medianMs(int runs, const std::function<void()>& work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// `cat` of `files` to nowhere: the yardstick the scans are measured beside.
inline void catToNowhere(const QStringList& files)
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(QStringLiteral("cat"), files);
    process.waitForFinished(-1);
}
