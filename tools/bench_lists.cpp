// Measures the result lists over a large archive through their real windows,
// each beside `cat` of its file from the page cache. Run by hand:
//
//     bench_lists FOLDER [MEMBERS] [LESSONS]
//
// writes FOLDER/Archivio_Iscritti.pro with MEMBERS members (100000 by
// default) and FOLDER/Bench.gym with LESSONS lessons (100000 by default,
// 0 for none) unless files of those sizes are already there. Each list runs
// in a process of its own, so that its peak memory is its own: from the
// command (showing an expiry list, "Cerca" with no filter or with a name and
// a sport filled) to the first paint of the list, the best of eleven runs (wall
// and processor time), and the peak memory over what the same window painted
// over an empty archive needed. "behind" is the double-click on the middle
// line of the list of all members: the scan for the record behind it, its
// card loaded (the lines column counts the records found). `cat` is timed
// the same way, less the time cat takes over an empty file (its start-up).
// Build it in Release for figures worth comparing.
#include "BenchRecords.h"
#include "lessons/TrovaLezioni.h"
#include "lists/ListScan.h"
#include "lists/RecordSearch.h"
#include "members/CertScaduti.h"
#include "members/MemberFiles.h"
#include "members/TessereScadute.h"
#include "members/TrovaTiratori.h"
#include "shell/Clock.h"
#include "storage/ProgramFolder.h"
#include "storage/SchedaIscritto.h"
#include "storage/SchedaLezione.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>

#include <sys/resource.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int Runs = 11;
const QString kLessonFile = QStringLiteral("Bench.gym");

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

// A lesson made up from its number: a few types and instructors, every day
// of a year at a few hours, so that many lessons share long prefixes.
TSchedaLezione madeUpLesson(int k)
{
    static const char* const types[] = {"Yoga", "Pilates", "Zumba", "Spinning", "Acquagym", "Ginnastica posturale"};
    static const char* const instructors[] = {"Marta Neri", "Luca Bassi", "Èlia Conti", "Piero Sala"};
    TSchedaLezione l;
    l.Tipo = QString::fromUtf8(types[k % 6]);
    l.Data = QDate(2025, 1, 1).addDays(k % 365).toString(QStringLiteral("dd/MM/yyyy"));
    l.OraInizio = QStringLiteral("%1:00").arg(8 + k % 12, 2, 10, QLatin1Char('0'));
    l.OraFine = QStringLiteral("%1:00").arg(9 + k % 12, 2, 10, QLatin1Char('0'));
    l.Istruttore = QString::fromUtf8(instructors[(k / 6) % 4]);
    l.Partecipanti = QStringLiteral("Rossi Anna (cel. 3331234567)");
    l.Totale = QString::number(k % 30);
    l.Location = QStringLiteral("Sala %1").arg(k % 3 + 1);
    l.Note = QStringLiteral("Lezione numero %1").arg(k);
    l.Confermata = k % 2 ? QStringLiteral("Sì") : QStringLiteral("No");
    return l;
}

template <typename Record>
bool writeArchive(const QString& path, int count, Record (*madeUp)(int))
{
    if (QFileInfo(path).size() == qint64(count) * Record::Size)
        return true;
    out() << "writing " << count << " records to " << path << "\n";
    out().flush();
    return writeRecordFile(path, count, madeUp);
}

double cpuMs(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

// The best of the runs, in wall time and in processor time (of this
// process, or of its children for cat): on a machine shared with other
// work the processor time is the steadier of the two.
struct Timing {
    double wallMs;
    double cpuMs;
};

Timing best(int who, int runs, const std::function<void()>& work)
{
    Timing fastest{1e300, 1e300};
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        const double cpuBefore = cpuMs(who);
        timer.start();
        work();
        fastest.wallMs = std::min(fastest.wallMs, double(timer.nsecsElapsed()) / 1e6);
        fastest.cpuMs = std::min(fastest.cpuMs, cpuMs(who) - cpuBefore);
    }
    return fastest;
}

Timing catTime(const QString& path)
{
    const auto cat = [&] { catToNowhere({path}); };
    cat();  // into the page cache
    return best(RUSAGE_CHILDREN, Runs, cat);
}

long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Waits for the first paint of the list after the command.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QListView* list) { list->viewport()->installEventFilter(this); }
    bool painted = false;
    void waitForPaint()
    {
        while (!painted)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

// One run of a list: the window built and, for a search, shown on its
// filters; then the time from the command to the list painted.
struct ListRun {
    double ms = 0;
    int lines = 0;
};

template <typename Window>
ListRun runExpiryList()
{
    auto window = std::make_unique<Window>();
    auto* list = window->template findChild<QListView*>(QStringLiteral("lstRecords"));
    PaintWatch watch(list);
    QElapsedTimer timer;
    timer.start();
    window->show();
    watch.waitForPaint();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    const int lines = list->model()->rowCount();
    window->close();
    return {ms, lines};
}

template <typename Window>
ListRun runSearch(const std::function<void(Window&)>& prepare)
{
    auto window = std::make_unique<Window>();
    prepare(*window);
    window->show();
    QCoreApplication::processEvents();
    auto* list = window->template findChild<QListView*>(QStringLiteral("lstRecords"));
    PaintWatch watch(list);
    QElapsedTimer timer;
    timer.start();
    window->template findChild<QPushButton*>(QStringLiteral("btnCerca"))->click();
    watch.waitForPaint();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    const int lines = list->model()->rowCount();
    window->close();
    return {ms, lines};
}

std::function<ListRun()> listRunner(const QString& name)
{
    if (name == QLatin1String("members"))
        return [] { return runSearch<TfrmTrovaTiratori>([](TfrmTrovaTiratori&) {}); };
    if (name == QLatin1String("two-filters"))
        return [] {
            return runSearch<TfrmTrovaTiratori>([](TfrmTrovaTiratori& w) {
                w.filterFields()[0]->setText(QStringLiteral("ross"));   // the name
                w.filterFields()[8]->setText(QStringLiteral("nuoto"));  // the sport
            });
        };
    if (name == QLatin1String("certificates"))
        return [] { return runExpiryList<TfrmCertScaduti>(); };
    if (name == QLatin1String("cards"))
        return [] { return runExpiryList<TfrmTessereScadute>(); };
    if (name == QLatin1String("lessons"))
        return [] {
            return runSearch<TfrmTrovaLezioni>([](TfrmTrovaLezioni& w) {
                w.setCourseFile(programFolder() + kLessonFile);
            });
        };
    return {};
}

// The record behind a line: the list of all members painted first, then,
// timed alone, a double-click on its middle line loading the member's card,
// a scan of the whole archive for the records that give that line.
int measureRecordBehindLine(const QString& folder)
{
    setProgramFolder(folder);
    TfrmTrovaTiratori window;
    window.setMode(TfrmTrovaTiratori::Mode::LoadMember);
    int loaded = 0;
    window.setOnLoadMember([&](const TSchedaIscritto&, qint64) { ++loaded; });
    auto* list = window.findChild<QListView*>(QStringLiteral("lstRecords"));
    const long before = peakKilobytes();
    Timing fastest{1e300, 1e300};
    for (int i = 0; i < Runs; ++i) {
        // The double-click closes the window, which empties its list.
        window.show();
        QCoreApplication::processEvents();
        PaintWatch watch(list);
        window.findChild<QPushButton*>(QStringLiteral("btnCerca"))->click();
        watch.waitForPaint();
        list->setCurrentIndex(list->model()->index(list->model()->rowCount() / 2, 0));
        loaded = 0;
        const Timing time = best(RUSAGE_SELF, 1, [&] { window.lstRecordsDblClick(); });
        fastest = {std::min(fastest.wallMs, time.wallMs), std::min(fastest.cpuMs, time.cpuMs)};
    }
    out() << fastest.wallMs << ' ' << fastest.cpuMs << ' ' << loaded << ' ' << (peakKilobytes() - before) << "\n";
    return loaded > 0 ? 0 : 1;
}

// The child process: one list, its best time and its own peak memory.
int measureList(const QString& folder, const QString& name)
{
    if (name == QLatin1String("behind"))
        return measureRecordBehindLine(folder);
    const std::function<ListRun()> run = listRunner(name);
    if (!run)
        return 2;
    // A day after every expiry of the made-up members: both expiry lists
    // hold every member, the longest lists they can be.
    setClock([] { return QDateTime(QDate(2027, 1, 1), QTime(12, 0)); });
    // The same window over empty archives first: what is left is the list's.
    QTemporaryDir empty;
    setProgramFolder(empty.path() + QLatin1Char('/'));
    run();
    const long baseline = peakKilobytes();
    setProgramFolder(folder);
    ListRun last;
    const Timing time = best(RUSAGE_SELF, Runs, [&] { last = run(); });
    out() << time.wallMs << ' ' << time.cpuMs << ' ' << last.lines << ' ' << (peakKilobytes() - baseline) << "\n";
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2) {
        QTextStream(stderr) << "usage: bench_lists FOLDER [MEMBERS] [LESSONS]\n";
        return 2;
    }
    const QString folder = QDir(args.at(1)).absolutePath() + QLatin1Char('/');
    if (args.size() == 4 && args.at(2) == QLatin1String("--list"))
        return measureList(folder, args.at(3));

    const int members = args.size() > 2 ? args.at(2).toInt() : 100000;
    const int lessons = args.size() > 3 ? args.at(3).toInt() : 100000;
    setProgramFolder(folder);
    const QString memberPath = memberArchivePath();
    const QString lessonPath = folder + kLessonFile;
    if (!writeArchive(memberPath, members, &madeUpMember)
        || (lessons > 0 && !writeArchive(lessonPath, lessons, &madeUpLesson))) {
        QTextStream(stderr) << "cannot write the archives in " << folder << "\n";
        return 1;
    }
    out() << "archives: " << members << " members, " << lessons << " lessons\n";

    QTemporaryDir empty;
    const QString nothing = empty.filePath(QStringLiteral("vuoto"));
    QFile(nothing).open(QIODevice::WriteOnly);
    const Timing startUp = catTime(nothing);
    const auto lessStartUp = [&](Timing cat) { return Timing{cat.wallMs - startUp.wallMs, cat.cpuMs - startUp.cpuMs}; };
    const Timing memberCat = lessStartUp(catTime(memberPath));
    const Timing lessonCat = lessons > 0 ? lessStartUp(catTime(lessonPath)) : Timing{};
    const auto figures = [](Timing t) {
        return QStringLiteral("%1 ms (processor %2 ms)").arg(t.wallMs, 0, 'f', 1).arg(t.cpuMs, 0, 'f', 1);
    };
    out() << "cat start-up " << figures(startUp) << "\ncat less start-up: members " << figures(memberCat)
          << ", lessons " << figures(lessonCat) << "\n";

    struct Measured {
        const char* name;
        Timing cat;
        bool perLine = true;  // the lines column counts lines, not records found
    };
    std::vector<Measured> lists = {{"members", memberCat}, {"two-filters", memberCat}, {"behind", memberCat, false}, {"certificates", memberCat}, {"cards", memberCat}};
    if (lessons > 0)
        lists.push_back({"lessons", lessonCat});
    out() << QStringLiteral("list").leftJustified(14) << QStringLiteral("lines").rightJustified(9)
          << QStringLiteral("ms").rightJustified(10) << QStringLiteral("x cat").rightJustified(8)
          << QStringLiteral("cpu ms").rightJustified(10) << QStringLiteral("x cat").rightJustified(8)
          << QStringLiteral("peak MB").rightJustified(10) << QStringLiteral("B/line").rightJustified(8) << "\n";
    for (const Measured& list : lists) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {folder, QStringLiteral("--list"), QString::fromLatin1(list.name)});
        child.waitForFinished(-1);
        const QStringList measured = QString::fromLatin1(child.readAllStandardOutput()).simplified().split(QLatin1Char(' '));
        if (child.exitCode() != 0 || measured.size() != 4) {
            QTextStream(stderr) << list.name << ": the measuring process failed\n";
            return 1;
        }
        const double ms = measured.at(0).toDouble();
        const double cpu = measured.at(1).toDouble();
        const qint64 lines = measured.at(2).toLongLong();
        const double peakKb = measured.at(3).toDouble();
        out() << QString::fromLatin1(list.name).leftJustified(14) << QString::number(lines).rightJustified(9)
              << QString::number(ms, 'f', 1).rightJustified(10) << QString::number(ms / list.cat.wallMs, 'f', 2).rightJustified(8)
              << QString::number(cpu, 'f', 1).rightJustified(10) << QString::number(cpu / list.cat.cpuMs, 'f', 2).rightJustified(8)
              << QString::number(peakKb / 1024, 'f', 1).rightJustified(10)
              << (list.perLine ? QString::number(lines > 0 ? peakKb * 1024 / double(lines) : 0, 'f', 0)
                               : QStringLiteral("-"))
                     .rightJustified(8)
              << "\n";
        out().flush();
    }
    return 0;
}
