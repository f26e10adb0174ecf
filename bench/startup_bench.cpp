// Runs the start-up probe and the bare window side by side, interleaved, and
// prints the medians and their ratios; then the probe's screen showings.
//   startup_bench <startup_probe> <bare_window> [runs]

#include "FirstPaint.h"

#include <QCoreApplication>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
// One run of a probe: its "name value" pairs.
QMap<QString, double> runOnce(const QString& program, const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("ZEFIRANO_BENCH_T0"), QString::number(bench::monotonicNs()));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(program, arguments);
    process.waitForFinished(60000);
    QMap<QString, double> values;
    const QStringList words = QString::fromUtf8(process.readAllStandardOutput()).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i + 1 < words.size(); i += 2)
        values.insert(words.at(i), words.at(i + 1).toDouble());
    return values;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}
}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: startup_bench <startup_probe> <bare_window> [runs]\n");
        return 2;
    }
    const QString probe = QString::fromLocal8Bit(argv[1]);
    const QString bare = QString::fromLocal8Bit(argv[2]);
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 30;

    std::vector<double> probeMs, bareMs, probeKiB, bareKiB;
    for (int i = 0; i < runs; ++i) {
        // Alternate the order so that neither profits from the other's warm caches.
        const bool probeFirst = i % 2 == 0;
        for (int turn = 0; turn < 2; ++turn) {
            const bool isProbe = (turn == 0) == probeFirst;
            const QMap<QString, double> values = runOnce(isProbe ? probe : bare, {});
            (isProbe ? probeMs : bareMs).push_back(values.value(QStringLiteral("startup_ms")));
            (isProbe ? probeKiB : bareKiB).push_back(values.value(QStringLiteral("peak_kib")));
        }
    }
    const double pm = median(probeMs), bm = median(bareMs), pk = median(probeKiB), bk = median(bareKiB);
    std::printf("runs                    %d (interleaved)\n", runs);
    std::printf("login painted           %8.1f ms   bare window %8.1f ms   ratio %.2f\n", pm, bm, pm / bm);
    std::printf("peak memory then        %8.1f MiB  bare window %8.1f MiB  ratio %.2f\n", pk / 1024, bk / 1024, pk / bk);

    QMap<QString, std::vector<double>> showings;
    const int screenRuns = std::max(5, runs / 3);
    for (int i = 0; i < screenRuns; ++i) {
        const QMap<QString, double> values = runOnce(probe, {QStringLiteral("screens")});
        for (auto it = values.begin(); it != values.end(); ++it) {
            if (it.key() != QLatin1String("startup_ms") && it.key() != QLatin1String("peak_kib"))
                showings[it.key()].push_back(it.value());
        }
    }
    std::printf("screen showings         median of %d runs, from the switch to the end of the paint\n", screenRuns);
    for (auto it = showings.begin(); it != showings.end(); ++it)
        std::printf("  %-22s %8.1f ms\n", qPrintable(it.key()), median(it.value()));
    return 0;
}
