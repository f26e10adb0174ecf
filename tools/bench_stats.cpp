// Measures the attendance statistics on large course files, each count beside
// `cat` of the files it reads, from the page cache. Run by hand:
//
//     bench_stats FOLDER [LESSONS] [COURSES] [COURSE_LESSONS]
//
// writes FOLDER/corso/Grande.gym with LESSONS lessons (10000 by default) and
// FOLDER/corsi/ with COURSES courses (50) of COURSE_LESSONS lessons (2000)
// unless files of those sizes are already there, then prints the median of
// eleven runs of each measure, each run beside a `cat`: the course statistics
// of the large course over all its lessons, and one member's attendance across
// the courses. Build it in Release for figures worth comparing.
#include "BenchRecords.h"
#include "stats/CourseStatistics.h"
#include "stats/MemberAttendance.h"
#include "storage/SchedaLezione.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

const QDate kFirstDay(2024, 1, 1);

// A lesson made up from its number: a date every day or so over two and a
// half years, four types, three instructors, and twelve to twenty-four
// participants drawn from four hundred people, most imported with their
// cellular number, some typed by hand.
TSchedaLezione madeUpLesson(int k)
{
    static const char* const surnames[] = {"Rossi", "Bianchi", "Esposito", "Romano", "Colombo", "Ricci", "Marino",
                                           "Greco", "Bruno", "Gallo", "Conti", "De Luca", "Costa", "Giordano",
                                           "Mancini", "Rizzo", "Lombardi", "Moretti", "Barbieri", "Fontana"};
    static const char* const names[] = {"Anna", "Luca", "Giulia", "Marco", "Sara", "Paolo", "Elena", "Davide",
                                        "Chiara", "Matteo", "Laura", "Andrea", "Erica", "Pietro", "Marta",
                                        "Simone", "Irene", "Fabio", "Silvia", "Nicola"};
    static const char* const types[] = {"Yoga base", "Yoga avanzato", "Pilates", "Ginnastica posturale"};
    static const char* const instructors[] = {"Anna Verdi", "Marco Neri", "Giulia Gialli"};
    TSchedaLezione lesson;
    lesson.Tipo = QString::fromLatin1(types[k % 4]);
    lesson.Data = kFirstDay.addDays((k * 9) / 10).toString(QStringLiteral("dd/MM/yyyy"));
    lesson.OraInizio = k % 2 ? QStringLiteral("18:00") : QStringLiteral("09:30");
    lesson.OraFine = k % 2 ? QStringLiteral("19:00") : QStringLiteral("10:30");
    lesson.Istruttore = QString::fromLatin1(instructors[k % 3]);
    QStringList participants;
    const int count = 12 + k % 13;
    for (int i = 0; i < count; ++i) {
        const int person = (k * 37 + i * 101) % 400;
        const QString name = QString::fromLatin1(surnames[person % 20]) + QLatin1Char(' ') + QString::fromLatin1(names[person / 20]);
        participants.append(i % 7 == 6 ? name : name + QStringLiteral(" (cel. 3%1)").arg(330000000 + person));
    }
    lesson.Partecipanti = participants.join(QStringLiteral("\r\n"));
    lesson.Totale = k % 5 ? QString::number(count) : QString();
    lesson.Location = QStringLiteral("Sala %1").arg(k % 3 + 1);
    lesson.Note = QStringLiteral("Lezione numero %1").arg(k);
    lesson.Confermata = TSchedaLezione::confirmationText(k % 11 != 0);
    return lesson;
}

bool writeCourse(const QString& path, int lessons, int offset)
{
    if (QFileInfo(path).size() == qint64(lessons) * TSchedaLezione::Size)
        return true;
    return writeRecordFile(path, lessons, [offset](int k) { return madeUpLesson(offset + k); });
}

// The count and `cat` of the same files, run by turns so that both meet the
// same load of the machine: the median of each over `runs` turns.
struct Paired {
    double ms;
    double catMs;
};
Paired measureBesideCat(int runs, const QStringList& files, const std::function<void()>& work)
{
    const auto cat = [&] { catToNowhere(files); };
    cat();  // into the page cache
    std::vector<double> times;
    std::vector<double> catTimes;
    for (int i = 0; i < runs; ++i) {
        catTimes.push_back(medianMs(1, cat));
        times.push_back(medianMs(1, work));
    }
    std::sort(times.begin(), times.end());
    std::sort(catTimes.begin(), catTimes.end());
    return {times[times.size() / 2], catTimes[catTimes.size() / 2]};
}

void report(const QString& what, double ms, double cat, const QString& extra)
{
    out() << what.leftJustified(36) << QString::number(ms, 'f', 1).rightJustified(8) << " ms  "
          << QString::number(cat, 'f', 1).rightJustified(8) << " ms cat  " << QString::number(ms / cat, 'f', 2)
          << " x cat" << extra << "\n";
    out().flush();
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2) {
        QTextStream(stderr) << "usage: bench_stats FOLDER [LESSONS] [COURSES] [COURSE_LESSONS]\n";
        return 2;
    }
    const QString folder = QDir(args.at(1)).absolutePath() + QLatin1Char('/');
    const int lessons = args.size() > 2 ? args.at(2).toInt() : 10000;
    const int courses = args.size() > 3 ? args.at(3).toInt() : 50;
    const int courseLessons = args.size() > 4 ? args.at(4).toInt() : 2000;
    QDir().mkpath(folder + QStringLiteral("corso"));
    QDir().mkpath(folder + QStringLiteral("corsi"));

    const QString large = folder + QStringLiteral("corso/Grande.gym");
    QStringList courseFiles;
    bool written = writeCourse(large, lessons, 0);
    for (int c = 1; c <= courses && written; ++c) {
        courseFiles.append(folder + QStringLiteral("corsi/Corso_%1.gym").arg(c, 2, 10, QLatin1Char('0')));
        written = writeCourse(courseFiles.last(), courseLessons, c * 7);
    }
    if (!written) {
        QTextStream(stderr) << "cannot write the course files in " << folder << "\n";
        return 1;
    }

    const Period everything{kFirstDay, kFirstDay.addYears(10)};
    constexpr int Runs = 11;
    CourseStatistics stats;
    const Paired course =
        measureBesideCat(Runs, {large}, [&] { stats = countCourse(large, everything, QLatin1Char('/')); });
    report(QStringLiteral("course statistics, %1 lessons").arg(lessons), course.ms, course.catMs,
           QStringLiteral("  (%1 present, %2 to call back)").arg(stats.total.present).arg(stats.lapsed.size()));

    if (courseFiles.isEmpty())
        return 0;
    const MemberMatch member(QStringLiteral("Rossi Anna"), QStringLiteral("3330000000"));
    MemberAttendance attendance;
    const Paired across = measureBesideCat(Runs, courseFiles, [&] {
        attendance = countMemberAttendance(folder + QStringLiteral("corsi/"), member, everything, QLatin1Char('/'));
    });
    report(QStringLiteral("member attendance, %1 x %2 lessons").arg(courses).arg(courseLessons), across.ms,
           across.catMs, QStringLiteral("  (%1 lessons attended)").arg(attendance.lessons.size()));
    return 0;
}
