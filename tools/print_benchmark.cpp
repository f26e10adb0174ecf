// Measures printing a long result list to PDF: the report engine beside a
// bare loop that draws the same lines with QPainter onto a QPdfWriter, each
// in a process of its own so that the peak memory of each is its own. Run
// from a Release build:
//   QT_QPA_PLATFORM=offscreen print_benchmark [LINES]
// prints, for each, the best time of three alternating runs and the peak
// memory, then the ratios.
#include "lists/ListReport.h"
#include "report/ReportPages.h"
#include "report/ReportPainter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>

#include <limits>

namespace {

// Lines shaped like the member list: padded columns, 150 characters.
QStringList memberLines(int count)
{
    QStringList lines;
    lines.reserve(count);
    for (int k = 1; k <= count; ++k) {
        lines.append(QStringLiteral("%1  Tel. %2  Cel. %3  Tessera n. %4  Scad. 31/12/2026  Quota: € 35,00")
                         .arg(QStringLiteral("Cognome%1 Nome%1").arg(k), -30)
                         .arg(QStringLiteral("0547000000"), -16)
                         .arg(QStringLiteral("333%1").arg(k, 7, 10, QLatin1Char('0')), -16)
                         .arg(QStringLiteral("T-%1").arg(k), -24));
    }
    return lines;
}

// The peak resident memory of this process, in MB (0 where /proc is missing).
double peakMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    static const QRegularExpression peak(QStringLiteral("VmHWM:\\s*(\\d+) kB"));
    const auto match = peak.match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toDouble() / 1024 : 0;
}

// What the engine does for "Stampa" on a list, with the file as the printer.
int engine(const QStringList& lines, const QString& path)
{
    const PreparedReport pages =
        prepareReport(prepareListReport(QStringLiteral("Riepilogo dati"), QStringLiteral("Riepilogo schede iscritti"), lines));
    QPdfWriter writer(path);
    if (!paintReport(pages, writer))
        return 1;
    return int(pages.pages.size());
}

// The same lines on the same pages, drawn one by one.
int bare(const QStringList& lines, const QString& path)
{
    QPdfWriter writer(path);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0)));
    QPainter painter(&writer);
    QFont font(QStringLiteral("Courier New"));
    font.setPointSizeF(8);
    painter.setFont(font);
    const double dotsPerMm = writer.logicalDpiX() / 25.4;
    const double lineHeight = 12.822 * 25.4 / 96 * dotsPerMm;
    const double ascent = QFontMetricsF(font, &writer).ascent();
    constexpr int kLinesPerPage = 56;
    int pages = 1;
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0 && i % kLinesPerPage == 0) {
            writer.newPage();
            ++pages;
        }
        painter.drawText(QPointF(13 * dotsPerMm, 10 * dotsPerMm + (i % kLinesPerPage) * lineHeight + ascent), lines.at(i));
    }
    return pages;
}

struct Run {
    qint64 milliseconds = std::numeric_limits<qint64>::max();
    double peak = 0;
    int pages = 0;
};

// Runs one side in a child process: "<milliseconds> <peak MB> <pages>".
bool runChild(const QString& side, int lines, Run& best)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {side, QString::number(lines)});
    if (!child.waitForFinished(-1) || child.exitCode() != 0)
        return false;
    const QStringList fields = QString::fromLatin1(child.readAllStandardOutput()).split(QLatin1Char(' '));
    if (fields.size() != 3)
        return false;
    best.milliseconds = qMin(best.milliseconds, fields[0].toLongLong());
    best.peak = qMax(best.peak, fields[1].toDouble());
    best.pages = fields[2].toInt();
    return true;
}

}  // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 3) {
        // One side, in its own process.
        const QStringList lines = memberLines(args[2].toInt());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("lista.pdf"));
        QElapsedTimer clock;
        clock.start();
        const int pages = args[1] == QLatin1String("engine") ? engine(lines, path) : bare(lines, path);
        out << clock.elapsed() << ' ' << peakMegabytes() << ' ' << pages;
        return 0;
    }

    const int lines = args.size() > 1 ? args[1].toInt() : 100000;
    Run engineRun;
    Run bareRun;
    // Turns alternate, and the best time of each counts: the machine's own
    // moods then weigh on neither side more than on the other.
    for (int round = 0; round < 3; ++round) {
        if (!runChild(QStringLiteral("engine"), lines, engineRun) || !runChild(QStringLiteral("bare"), lines, bareRun)) {
            out << "a run failed\n";
            return 1;
        }
    }
    out << lines << " lines, " << engineRun.pages << " pages (bare loop " << bareRun.pages << ")\n"
        << "engine: " << engineRun.milliseconds << " ms, peak " << qRound(engineRun.peak) << " MB\n"
        << "bare:   " << bareRun.milliseconds << " ms, peak " << qRound(bareRun.peak) << " MB\n"
        << "ratio time " << QString::number(double(engineRun.milliseconds) / qMax<qint64>(bareRun.milliseconds, 1), 'f', 2)
        << ", memory " << QString::number(engineRun.peak / qMax(bareRun.peak, 1.0), 'f', 2) << "\n";
    return 0;
}
