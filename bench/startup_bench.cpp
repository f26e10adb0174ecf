// Runs the start-up probe, the bare window and the text window side by side,
// interleaved, and prints the medians and their ratios to the bare window;
// then the probe's screen showings.
//   startup_bench <startup_probe> <bare_window> <text_window> [runs]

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
    // Runs a program on the offscreen platform, so no display is needed, and reads its standard
    // output as whitespace-separated name/value pairs. For example, "startup_ms 412.5 peak_kib
    // 51200" gives {peak_kib: 51200, startup_ms: 412.5}.
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The clock is read before start(), so the child's startup_ms also covers creating the
    // process.
    environment.insert(QStringLiteral("ZEFIRANO_BENCH_T0"), QString::number(bench::monotonicNs()));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(program, arguments);
    process.waitForFinished(60000);
    QMap<QString, double> values;
    const QStringList words = QString::fromUtf8(process.readAllStandardOutput()).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    // Only whole pairs are read; an odd last word is ignored.
    for (qsizetype i = 0; i + 1 < words.size(); i += 2)
        values.insert(words.at(i), words.at(i + 1).toDouble());
    return values;
}

// Takes its vector by value, so sorting leaves the caller's vector untouched; an empty vector
// gives 0. {3,1,2} sorts to 1,2,3 and gives 2, while {4,1,3,2} gives (2+3)/2 = 2.5.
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
    if (argc < 4) {
        std::fprintf(stderr, "usage: startup_bench <startup_probe> <bare_window> <text_window> [runs]\n");
        return 2;
    }
    const QString probe = QString::fromLocal8Bit(argv[1]);
    // Defaults to 30 runs; a count of zero or one that is not a number becomes 1.
    const int runs = argc > 4 ? std::max(1, std::atoi(argv[4])) : 30;

    // The probe, the bare window and the text window, in turn; the order
    // rotates so that none profits from another's warm caches.
    const QString programs[3] = {probe, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3])};
    std::vector<double> ms[3], kib[3];
    for (int i = 0; i < runs; ++i) {
        for (int turn = 0; turn < 3; ++turn) {
            // The order rotates: run 0 goes 0,1,2, run 1 goes 1,2,0 and run 2 goes 2,0,1, so each
            // program goes first once in every three runs.
            const int which = (i + turn) % 3;
            const QMap<QString, double> values = runOnce(programs[which], {});
            // A run that printed no such name adds 0, the default of QMap::value.
            ms[which].push_back(values.value(QStringLiteral("startup_ms")));
            kib[which].push_back(values.value(QStringLiteral("peak_kib")));
        }
    }
    // Every ratio divides by the bare window's median, so the bare column is 1.00 by definition.
    const double pm = median(ms[0]), bm = median(ms[1]), tm = median(ms[2]);
    const double pk = median(kib[0]), bk = median(kib[1]), tk = median(kib[2]);
    std::printf("runs                    %d (interleaved)\n", runs);
    std::printf("                        %-21s %-21s %s\n", "login window", "bare window", "one word of text");
    std::printf("painted after exec      %8.1f ms (%.2f)     %8.1f ms (1.00)     %8.1f ms (%.2f)\n", pm, pm / bm, bm, tm, tm / bm);
    // KiB become MiB by dividing by 1024, so 51200 KiB prints as 50.0 MiB.
    std::printf("peak memory then        %8.1f MiB (%.2f)    %8.1f MiB (1.00)    %8.1f MiB (%.2f)\n", pk / 1024, pk / bk,
                bk / 1024, tk / 1024, tk / bk);

    QMap<QString, std::vector<double>> showings;
    // A third of the runs, but at least 5: 30 runs give 10, and 12 runs give 5.
    const int screenRuns = std::max(5, runs / 3);
    for (int i = 0; i < screenRuns; ++i) {
        const QMap<QString, double> values = runOnce(probe, {QStringLiteral("screens")});
        for (auto it = values.begin(); it != values.end(); ++it) {
            // Every other name the probe printed is the timing of one screen showing, such as
            // member_card_first_ms.
            if (it.key() != QLatin1String("startup_ms") && it.key() != QLatin1String("peak_kib"))
                showings[it.key()].push_back(it.value());
        }
    }
    std::printf("screen showings         median of %d runs, from the switch to the end of the paint\n", screenRuns);
    // QMap walks its keys in sorted order, so the showings print alphabetically, not in the order
    // they happened.
    for (auto it = showings.begin(); it != showings.end(); ++it)
        std::printf("  %-22s %8.1f ms\n", qPrintable(it.key()), median(it.value()));
    return 0;
}
