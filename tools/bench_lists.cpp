// Measures the result lists over a large member archive, each scan beside
// `cat` of the same file from the page cache. Run by hand:
//
//     bench_lists FOLDER [MEMBERS]
//
// writes FOLDER/Archivio_Iscritti.pro with MEMBERS members (100000 by
// default) unless a file of that size is already there, then prints the
// median of five runs of each measure. Build it in Release for figures
// worth comparing.
#include "members/ExpiredMembers.h"
#include "members/MemberFiles.h"
#include "lists/ListScan.h"
#include "lists/RecordSearch.h"
#include "lists/ResultList.h"
#include "storage/ProgramFolder.h"
#include "storage/RecordFile.h"
#include "storage/SchedaIscritto.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QProcess>
#include <QPushButton>
#include <QTextStream>
#include <QVBoxLayout>
#include <QWidget>

#include <sys/resource.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

const QDate kToday(2025, 6, 15);

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

// A member made up from its number: names, sports and dates repeat in
// patterns, so that every filter and expiry finds some and misses most.
TSchedaIscritto madeUpMember(int k)
{
    static const char* const surnames[] = {"Rossi", "Bianchi", "Esposito", "Romano", "Colombo", "Ricci",
                                           "Marino", "Greco", "Bruno", "Gallo", "Conti", "De Luca",
                                           "Costa", "Giordano", "Mancini", "Rizzo", "Lombardi", "Moretti"};
    static const char* const names[] = {"Anna", "Luca", "Giulia", "Marco", "Sara", "Paolo", "Elena",
                                        "Davide", "Chiara", "Matteo", "Laura", "Andrea", "Èrica"};
    static const char* const sports[] = {"Nuoto", "Pallavolo", "Tennis", "Calcio", "Yoga", "Pilates", "Danza"};
    TSchedaIscritto m;
    m.Nominativo = QString::fromUtf8(surnames[k % 18]) + QLatin1Char(' ') + QString::fromUtf8(names[(k / 18) % 13]);
    m.Sesso = QStringLiteral("F");
    m.DataNascita = QStringLiteral("%1/%2/%3").arg(k % 28 + 1, 2, 10, QLatin1Char('0')).arg(k % 12 + 1, 2, 10, QLatin1Char('0')).arg(1950 + k % 60);
    m.Cittadinanza = QStringLiteral("Italiana");
    m.LuogoNascita = QStringLiteral("Roma");
    m.Indirizzo = QStringLiteral("Via dei Mille %1").arg(k);
    m.Citta = QStringLiteral("Roma");
    m.Cap = QStringLiteral("00100");
    m.Nazione = QStringLiteral("Italia");
    m.CodiceFiscale = QStringLiteral("RSSMRA80A01H%1").arg(k % 1000, 3, 10, QLatin1Char('0')) + QLatin1Char('U');
    m.Sport = QString::fromUtf8(sports[k % 7]);
    m.Cellulare = QStringLiteral("3%1").arg(100000000 + k * 7919 % 900000000);
    m.TelCasa = QStringLiteral("06%1").arg(k);
    m.Tessera = QStringLiteral("T-%1").arg(k);
    m.Quota = QStringLiteral("35,00");
    // One member in ten has an expired certificate, one in eight an expired card.
    m.ScadenzaCertificato = k % 10 == 0 ? QStringLiteral("01/03/2025") : QStringLiteral("31/12/2026");
    m.ScadenzaTessera = k % 8 == 0 ? QStringLiteral("14/06/2025") : QStringLiteral("15/06/2025");
    m.RilascioTessera = QStringLiteral("01/01/2025");
    m.Note = QStringLiteral("Iscritto numero %1").arg(k);
    return m;
}

bool writeArchive(const QString& path, int members)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray chunk;
    for (int k = 1; k <= members; ++k) {
        chunk += madeUpMember(k).toBytes();
        if (chunk.size() > (8 << 20) || k == members) {
            if (file.write(chunk) != chunk.size())
                return false;
            chunk.clear();
        }
    }
    return true;
}

double medianMs(int runs, const std::function<void()>& work)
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

long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void report(const char* what, double ms, double catMs, const QString& extra = QString())
{
    out() << QString::fromLatin1(what).leftJustified(32) << QString::number(ms, 'f', 1).rightJustified(8) << " ms  "
          << QString::number(ms / catMs, 'f', 2) << " x cat" << extra << "\n";
    out().flush();
}

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2) {
        QTextStream(stderr) << "usage: bench_lists FOLDER [MEMBERS]\n";
        return 2;
    }
    const int members = args.size() > 2 ? args.at(2).toInt() : 100000;
    setProgramFolder(args.at(1));
    const QString path = memberArchivePath();
    if (QFileInfo(path).size() != qint64(members) * TSchedaIscritto::Size) {
        out() << "writing " << members << " members to " << path << "\n";
        out().flush();
        if (!writeArchive(path, members)) {
            QTextStream(stderr) << "cannot write " << path << "\n";
            return 1;
        }
    }
    out() << "archive: " << members << " members, " << QFileInfo(path).size() << " bytes\n";

    constexpr int Runs = 5;
    const auto cat = [&] {
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(QStringLiteral("cat"), {path});
        process.waitForFinished(-1);
    };
    cat();  // into the page cache
    const double catMs = medianMs(Runs, cat);
    out() << QStringLiteral("cat").leftJustified(32) << QString::number(catMs, 'f', 1).rightJustified(8) << " ms\n";

    using M = TSchedaIscritto;
    const long peakBefore = peakKilobytes();
    QStringList found;
    const double searchMs = medianMs(Runs, [&] {
        found.clear();
        const RecordSearch search(&M::storedText, {{M::fieldIndex(&M::Nominativo), QStringLiteral("ross")},
                                                   {M::fieldIndex(&M::Sport), QStringLiteral("nuoto")}});
        collectLines(path, LineKind::Member, [&](QByteArrayView member) {
            return search.accepts(member) ? ListVerdict::List : ListVerdict::Skip;
        }, found);
    });
    report("member search, two filters", searchMs, catMs,
           QStringLiteral("  (%1 lines, peak memory +%2 MB)").arg(found.size()).arg((peakKilobytes() - peakBefore) / 1024));

    const QString line = found.value(found.size() / 2);
    int behind = 0;
    const double behindMs = medianMs(Runs, [&] {
        behind = 0;
        actOnRecordsBehindLine(path, LineKind::Member, line, [&](QByteArrayView, int) { ++behind; });
    });
    report("record behind a line", behindMs, catMs, QStringLiteral("  (%1 found)").arg(behind));

    for (const auto& [what, kind, field] : {std::tuple{"expired certificates", LineKind::Certificate, &M::ScadenzaCertificato},
                                            std::tuple{"expired cards", LineKind::Member, &M::ScadenzaTessera}}) {
        qsizetype listed = 0;
        const double ms = medianMs(Runs, [&] {
            listed = expiredMembers(path, kind, M::fieldIndex(field), ExpiryScope::Expired, kToday, QLatin1Char('/')).lines.size();
        });
        report(what, ms, catMs, QStringLiteral("  (%1 lines)").arg(listed));
    }

    // Every member as a line, sorted once and shown in a result list.
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* list = new QListView;
    auto* findField = new QLineEdit;
    auto* findButton = new QPushButton;
    layout->addWidget(findField);
    layout->addWidget(findButton);
    layout->addWidget(list);
    window.resize(862, 560);
    ResultList results(list, findField, findButton, [] {});
    QElapsedTimer painted;
    bool paintSeen = false;
    qint64 firstPaintNs = 0;
    struct PaintWatch : QObject {
        std::function<void()> onPaint;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                onPaint();
            return false;
        }
    } watch;
    watch.onPaint = [&] {
        if (!paintSeen) {
            paintSeen = true;
            firstPaintNs = painted.nsecsElapsed();
        }
    };
    list->viewport()->installEventFilter(&watch);

    QElapsedTimer total;
    total.start();
    QStringList all;
    collectLines(path, LineKind::Member, [](QByteArrayView) { return ListVerdict::List; }, all);
    const double scanMs = double(total.nsecsElapsed()) / 1e6;
    const qsizetype lines = all.size();
    QElapsedTimer filling;
    filling.start();
    results.fill(std::move(all), ListOrder::Sorted);
    const double fillMs = double(filling.nsecsElapsed()) / 1e6;
    painted.start();
    window.show();
    while (!paintSeen)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    const double totalMs = double(total.nsecsElapsed()) / 1e6;
    out() << "list of " << lines << " lines: lines built " << QString::number(scanMs, 'f', 1) << " ms, sorted and set "
          << QString::number(fillMs, 'f', 1) << " ms, first paint " << QString::number(firstPaintNs / 1e6, 'f', 1)
          << " ms, total " << QString::number(totalMs, 'f', 1) << " ms\n";
    return 0;
}
