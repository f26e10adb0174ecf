// The counting behind the statistics windows, on small course files written
// from tables of lessons.

#include "StatsFixtures.h"
#include "stats/Attendance.h"
#include "stats/CourseStatistics.h"
#include "stats/MemberAttendance.h"
#include "stats/StatisticsExport.h"
#include "stats/StatisticsTables.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;
using stats_test::writeCourse;

namespace {
Period periodFrom(const QString& text)
{
    const QStringList ends = text.split(QLatin1Char('-'));
    return {QDate::fromString(ends.value(0), QStringLiteral("dd/MM/yyyy")),
            QDate::fromString(ends.value(1), QStringLiteral("dd/MM/yyyy"))};
}

// Flattens each row of a TextTable into one string joined by '|', so a whole table compares
// against the case tables as a QStringList. The decimal commas in expected rows such as "4,8" come
// from the table itself, not from here.
QStringList rowsOf(const TextTable& table)
{
    QStringList rows;
    for (const QStringList& row : table.rows)
        rows.append(row.join(QLatin1Char('|')));
    return rows;
}
}  // namespace

// Data-driven Qt Test cases: each X_data slot declares columns and adds named rows, and the
// matching X slot runs once per row, reading its values with QFETCH.
class TestStatsCounting : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void dates_data();
    void dates();
    void participantLines_data();
    void participantLines();
    void defaultPeriodIsTwelveMonths();
    void course_data();
    void course();
    void missingCourseReadsEmpty();
    void member_data();
    void member();
    void exportWritesEveryRow();
};

// With '.' as the system separator, a date stored with slashes or with that separator reads the
// same. One-digit day and month and surrounding blanks are accepted. A mix of separators, an
// impossible day, a two-digit year, words and empty text all read as no date.
void TestStatsCounting::dates_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QDate>("expected");
    QTest::newRow("slashes") << "07/03/2026" << QDate(2026, 3, 7);
    QTest::newRow("system separator") << "07.03.2026" << QDate(2026, 3, 7);
    QTest::newRow("one digit, blanks") << " 7/3/2026 " << QDate(2026, 3, 7);
    QTest::newRow("mixed separators") << "07/03.2026" << QDate();
    QTest::newRow("no such day") << "31/02/2026" << QDate();
    QTest::newRow("two-digit year") << "07/03/26" << QDate();
    QTest::newRow("words") << "ieri" << QDate();
    QTest::newRow("empty") << "" << QDate();
}

void TestStatsCounting::dates()
{
    QFETCH(QString, stored);
    QFETCH(QDate, expected);
    // The stored text goes in as Latin-1 bytes, as a card field holds it. A date that cannot be
    // read comes back as nullopt, which value_or turns into an invalid QDate so it compares equal
    // to QDate().
    const std::optional<QDate> read = lessonDate(stored.toLatin1(), QLatin1Char('.'));
    QCOMPARE(read.value_or(QDate()), expected);
}

// Any "(cel." marker, in any letter case and with or without a closing bracket or a number, makes
// the line count as imported (hasCellular true). A line typed by hand has no cellular, and its
// name is trimmed of blanks.
void TestStatsCounting::participantLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("cellular");
    QTest::addColumn<bool>("hasCellular");
    QTest::newRow("imported") << "Rossi Anna (cel. 333111)"
                              << "Rossi Anna"
                              << "333111" << true;
    QTest::newRow("typed by hand") << "  Rossi Anna "
                                   << "Rossi Anna"
                                   << "" << false;
    QTest::newRow("imported without a number") << "Rossi Anna (cel. )"
                                               << "Rossi Anna"
                                               << "" << true;
    QTest::newRow("capitals, no bracket") << "Rossi Anna (CEL. 333"
                                          << "Rossi Anna"
                                          << "333" << true;
}

void TestStatsCounting::participantLines()
{
    QFETCH(QString, line);
    const QByteArray bytes = line.toLatin1();
    const ParticipantLine read = readParticipantLine(bytes);
    QFETCH(QString, name);
    QFETCH(QString, cellular);
    QFETCH(bool, hasCellular);
    QCOMPARE(QString::fromLatin1(read.name), name);
    QCOMPARE(QString::fromLatin1(read.cellular), cellular);
    QCOMPARE(read.hasCellular, hasCellular);
}

// The default period ends on the given day and starts on the first of the month eleven months
// earlier, so it covers twelve calendar months. For example, 13/12/2026 starts on 01/01/2026, and
// 31/03/2026 starts on 01/04/2025, whose first month is labelled "apr 2025".
void TestStatsCounting::defaultPeriodIsTwelveMonths()
{
    const Period period = defaultPeriod(QDate(2026, 12, 13));
    QCOMPARE(period.from, QDate(2026, 1, 1));
    QCOMPARE(period.to, QDate(2026, 12, 13));
    QCOMPARE(monthsOf(period).size(), size_t(12));
    const Period march = defaultPeriod(QDate(2026, 3, 31));
    QCOMPARE(march.from, QDate(2025, 4, 1));
    QCOMPARE(monthLabel(monthsOf(march).front()), QStringLiteral("apr 2025"));
}

// Month, type and instructor rows read "label|lessons|present|average|max". Lapsed rows read
// "name|cellular|last date". The two integers are the count of lessons with unreadable dates and
// the count of lessons not confirmed.
void TestStatsCounting::course_data()
{
    QTest::addColumn<QStringList>("lessons");
    QTest::addColumn<QString>("period");
    QTest::addColumn<QStringList>("months");
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<QStringList>("instructors");
    QTest::addColumn<QStringList>("lapsed");
    QTest::addColumn<int>("unreadable");
    QTest::addColumn<int>("toConfirm");

    // Even with no lessons, every month of the period gets a row of zeros, while the type,
    // instructor and lapsed tables stay empty.
    QTest::newRow("empty course")
        << QStringList{} << "01/01/2026-31/03/2026"
        << QStringList{u"gen 2026|0|0|0|0"_s, u"feb 2026|0|0|0|0"_s, u"mar 2026|0|0|0|0"_s} << QStringList{} << QStringList{}
        << QStringList{} << 0 << 0;

    // The three lessons dated 31/02, "ieri" and blank are left out of every table and only counted
    // as unreadable. The blank-dated one is marked "No", yet toConfirm stays 0, so an unreadable
    // lesson is not counted as awaiting confirmation either.
    QTest::newRow("unreadable dates skipped and counted")
        << QStringList{u"31/02/2026;Yoga;Anna;5;;Sì"_s, u"ieri;Yoga;Anna;5;;Sì"_s, u";Yoga;Anna;5;;No"_s,
                       u"10/01/2026;Yoga;Anna;4;;Sì"_s}
        << "01/01/2026-28/02/2026" << QStringList{u"gen 2026|1|4|4|4"_s, u"feb 2026|0|0|0|0"_s}
        << QStringList{u"Yoga|1|4|4|4"_s} << QStringList{u"Anna|1|4|4|4"_s} << QStringList{} << 3 << 0;

    // A present count that is a number after trimming is used as it stands: " 7 " gives 7 and "0"
    // gives 0, even with two participants listed. An empty or non-numeric count ("x") falls back
    // to counting participant lines, with blank lines skipped: A, B, blank, C gives 3, and A, B
    // gives 2. So the total is 3+7+0+2=12, the average 12/4=3 and the maximum 7. The one "No"
    // lesson gives toConfirm 1.
    QTest::newRow("present count, else participant lines")
        << QStringList{u"05/01/2026;Yoga;Anna;;A (cel. 1)+B (cel. 2)+ +C;Sì"_s, u"06/01/2026;Yoga;Anna; 7 ;A (cel. 1);Sì"_s,
                       u"07/01/2026;Yoga;Anna;0;A (cel. 1)+B (cel. 2);No"_s, u"08/01/2026;Yoga;Anna;x;A (cel. 1)+B;Sì"_s}
        << "01/01/2026-31/01/2026" << QStringList{u"gen 2026|4|12|3|7"_s} << QStringList{u"Yoga|4|12|3|7"_s}
        << QStringList{u"Anna|4|12|3|7"_s} << QStringList{} << 0 << 1;

    // 14/11/2025 and 16/02/2026 fall outside 15/11/2025–15/02/2026 and drop out, including from
    // toConfirm, which keeps only the "No" lesson of 31/12/2025. November and February still get
    // rows although only part of each is covered. December: 6+4=10 over 2 lessons, average 5,
    // maximum 6.
    QTest::newRow("across a year boundary")
        << QStringList{u"20/12/2025;Pilates;Marco;6;;Sì"_s, u"31/12/2025;Pilates;Marco;4;;No"_s, u"01/01/2026;Pilates;Marco;8;;Sì"_s,
                       u"14/11/2025;Pilates;Marco;9;;No"_s, u"16/02/2026;Pilates;Marco;9;;No"_s}
        << "15/11/2025-15/02/2026"
        << QStringList{u"nov 2025|0|0|0|0"_s, u"dic 2025|2|10|5|6"_s, u"gen 2026|1|8|8|8"_s, u"feb 2026|0|0|0|0"_s}
        << QStringList{u"Pilates|3|18|6|8"_s} << QStringList{u"Marco|3|18|6|8"_s} << QStringList{} << 0 << 1;

    // " yoga " and "ANNA" join "Yoga" and "Anna", and an empty type is listed as "(non indicato)".
    // Averages show one decimal with a comma when not whole: 19/4=4.75 shows "4,8", 11/2 shows
    // "5,5", and 8/2 shows "4".
    QTest::newRow("types and instructors, letter case aside")
        << QStringList{u"03/03/2026;Yoga;Anna;4;;Sì"_s, u"04/03/2026; yoga ;ANNA;7;;Sì"_s, u"05/03/2026;Pilates;Marco;5;;Sì"_s,
                       u"06/03/2026;;Marco;3;;Sì"_s}
        << "01/03/2026-31/03/2026" << QStringList{u"mar 2026|4|19|4,8|7"_s}
        << QStringList{u"(non indicato)|1|3|3|3"_s, u"Pilates|1|5|5|5"_s, u"Yoga|2|11|5,5|7"_s}
        << QStringList{u"Anna|2|11|5,5|7"_s, u"Marco|2|8|4|5"_s} << QStringList{} << 0 << 0;

    // The last 30 days of the period start on 02/03/2026. Two members share
    // a name; "rossi mario" typed by hand could be either and stays apart,
    // while "BIANCHI EVA" typed by hand is the one Bianchi Eva there is.
    QTest::newRow("who stopped coming")
        << QStringList{u"20/12/2025;Yoga;Anna;;Blu Ada (cel. 9);Sì"_s,
                       u"10/01/2026;Yoga;Anna;;Rossi Mario (cel. 111)+Rossi Mario (cel. 222)+Verdi Ugo+Bianchi Eva (cel. 333);Sì"_s,
                       u"20/02/2026;Yoga;Anna;;rossi mario+Bianchi Eva (cel. 333);Sì"_s,
                       u"01/03/2026;Yoga;Anna;;Neri Sara (cel. 444);Sì"_s, u"02/03/2026;Yoga;Anna;;Gialli Leo (cel. 555);Sì"_s,
                       u"15/03/2026;Yoga;Anna;;Rossi Mario (cel. 222)+Verdi Ugo;Sì"_s, u"16/03/2026;Yoga;Anna;;BIANCHI EVA;Sì"_s}
        << "01/01/2026-31/03/2026" << QStringList{u"gen 2026|1|4|4|4"_s, u"feb 2026|1|2|2|2"_s, u"mar 2026|4|5|1,3|2"_s}
        << QStringList{u"Yoga|6|11|1,8|4"_s} << QStringList{u"Anna|6|11|1,8|4"_s}
        << QStringList{u"Neri Sara|444|01/03/2026"_s, u"rossi mario||20/02/2026"_s, u"Rossi Mario|111|10/01/2026"_s} << 0 << 0;
}

// Writes the row's lessons to a course file in a temporary folder, counts it over the period with
// '.' as the system date separator, and checks every table built from the result.
void TestStatsCounting::course()
{
    QFETCH(QStringList, months);
    QFETCH(QStringList, types);
    QFETCH(QStringList, instructors);
    QFETCH(QStringList, lapsed);
    QFETCH(int, unreadable);
    QFETCH(int, toConfirm);
    QFETCH(QStringList, lessons);
    QFETCH(QString, period);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Corso.gym"));
    // Each record must be written at its full TSchedaLezione::Size, or the case stops here before
    // any counting.
    QVERIFY(writeCourse(path, lessons));

    const CourseStatistics stats = countCourse(path, periodFrom(period), QLatin1Char('.'));
    QVERIFY(!stats.readFailed);
    QCOMPARE(rowsOf(monthTable(stats)), months);
    QCOMPARE(rowsOf(typeTable(stats)), types);
    QCOMPARE(rowsOf(instructorTable(stats)), instructors);
    // In the lapsed case, March has 4 lessons with 1+1+2+1=5 present, so the average 1.25 shows
    // "1,3". Lapsed rows come latest date first. Blu Ada is absent, being seen only before the
    // period, as are Gialli Leo (02/03), Verdi Ugo and Rossi Mario 222 (15/03), and Bianchi Eva
    // (16/03).
    QCOMPARE(rowsOf(lapsedTable(stats)), lapsed);
    QCOMPARE(stats.unreadableDates, unreadable);
    QCOMPARE(stats.toConfirm, toConfirm);
    // The months add up to the whole.
    qint64 present = 0;
    // Summing the months must give the total: a lesson that is out of the period or has an
    // unreadable date enters neither.
    for (const MonthCount& month : stats.months)
        present += month.count.present;
    QCOMPARE(present, stats.total.present);
}

// A course file that does not exist counts as zero lessons but still yields one month row for a
// one-month period.
void TestStatsCounting::missingCourseReadsEmpty()
{
    QTemporaryDir dir;
    const CourseStatistics stats =
        countCourse(dir.filePath(QStringLiteral("Nessuno.gym")), periodFrom(QStringLiteral("01/01/2026-31/01/2026")),
                    QLatin1Char('/'));
    QCOMPARE(stats.total.lessons, 0);
    QCOMPARE(stats.months.size(), size_t(1));
}

// A member is looked for in every course file of a folder by name and cellular. Lesson rows read
// "date|course|type|start", with the course taken from the file name.
void TestStatsCounting::member_data()
{
    QTest::addColumn<QStringList>("yoga");
    QTest::addColumn<QStringList>("pilates");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("cellular");
    QTest::addColumn<QString>("period");
    QTest::addColumn<QStringList>("lessons");
    QTest::addColumn<QStringList>("months");
    QTest::addColumn<QDate>("last");
    QTest::addColumn<int>("unreadable");

    const QStringList yoga = {
        u"10/01/2026;Yoga base;Anna;;Rossi Mario (cel. 111)+Verdi Ugo;Sì;18:00"_s,
        u"12/01/2026;Yoga base;Anna;;ROSSI MARIO;Sì;09:30"_s,
        u"14/01/2026;Yoga base;Anna;;Rossi Mario (cel. 222);Sì;18:00"_s,
        u"16/01/2026;Yoga base;Anna;;Rossi Mario Luigi (cel. 111)+Mario;Sì;18:00"_s,
    };
    const QStringList pilates = {u"11/01/2026;Pilates;Marco;; rossi mario (cel. 111 ) ;Sì;20:00"_s};

    // For Rossi Mario 111: 10/01 matches by cellular; 11/01 matches with letter case and blanks
    // aside; 12/01, typed by hand as "ROSSI MARIO", matches by name. 14/01 has another cellular,
    // and "Rossi Mario Luigi" on 16/01 is not the same name. Rows from both courses are merged in
    // date order.
    QTest::newRow("imported and typed by hand, across courses")
        << yoga << pilates << "Rossi Mario"
        << "111"
        << "01/01/2026-31/01/2026"
        << QStringList{u"10/01/2026|Yoga|Yoga base|18:00"_s, u"11/01/2026|Pilates|Pilates|20:00"_s,
                       u"12/01/2026|Yoga|Yoga base|09:30"_s}
        << QStringList{u"gen 2026|3"_s} << QDate(2026, 1, 12) << 0;
    // The name and cellular given with blanks and lower case still match. The hand-typed 12/01
    // line counts for this member as well as for the one with 111.
    QTest::newRow("the other member of the same name")
        << yoga << pilates << " rossi mario"
        << "222 "
        << "01/01/2026-31/01/2026"
        << QStringList{u"12/01/2026|Yoga|Yoga base|09:30"_s, u"14/01/2026|Yoga|Yoga base|18:00"_s}
        << QStringList{u"gen 2026|2"_s} << QDate(2026, 1, 14) << 0;
    // Only 32/01/2026 is counted as unreadable, since it lists the member; "xx" lists only Verdi
    // Ugo and is not counted. The empty Pilates file adds nothing and is not reported as unread.
    QTest::newRow("unreadable date, year boundary, empty course")
        << QStringList{u"02/01/2026;Yoga;Anna;;Rossi Mario (cel. 111);Sì;18:00"_s,
                       u"30/12/2025;Yoga;Anna;;Rossi Mario (cel. 111);Sì;18:00"_s,
                       u"32/01/2026;Yoga;Anna;;Rossi Mario (cel. 111);Sì;18:00"_s, u"xx;Yoga;Anna;;Verdi Ugo;Sì;18:00"_s}
        << QStringList{} << "Rossi Mario"
        << "111"
        << "01/12/2025-31/01/2026"
        << QStringList{u"30/12/2025|Yoga|Yoga|18:00"_s, u"02/01/2026|Yoga|Yoga|18:00"_s}
        << QStringList{u"dic 2025|1"_s, u"gen 2026|1"_s} << QDate(2026, 1, 2) << 1;
    // The last attended lesson is the latest one up to the period's end. 10/02/2026, after the
    // period, is ignored, while 10/06/2025, before its start, still counts even though the
    // period's tables are empty.
    QTest::newRow("last lesson before the period")
        << QStringList{u"10/06/2025;Yoga;Anna;;Rossi Mario (cel. 111);Sì"_s, u"10/02/2026;Yoga;Anna;;Rossi Mario (cel. 111);Sì"_s}
        << QStringList{} << "Rossi Mario"
        << "111"
        << "01/01/2026-31/01/2026" << QStringList{}
        << QStringList{u"gen 2026|0"_s} << QDate(2025, 6, 10) << 0;
    // An extra character after "Rossi Mario" makes the name match no participant line at all. The
    // result has no lessons, a zero month and no last date.
    QTest::newRow("a name no record can hold")
        << yoga << pilates << "Rossi Mario\u4E00"
        << "111"
        << "01/01/2026-31/01/2026" << QStringList{}
        << QStringList{u"gen 2026|0"_s} << QDate() << 0;
}

void TestStatsCounting::member()
{
    QFETCH(QStringList, yoga);
    QFETCH(QStringList, pilates);
    QFETCH(QString, name);
    QFETCH(QString, cellular);
    QFETCH(QStringList, lessons);
    QFETCH(QStringList, months);
    QFETCH(QDate, last);
    QFETCH(int, unreadable);
    QTemporaryDir dir;
    QVERIFY(writeCourse(dir.filePath(QStringLiteral("Yoga.gym")), yoga));
    QVERIFY(writeCourse(dir.filePath(QStringLiteral("Pilates.gym")), pilates));
    QFETCH(QString, period);

    // The folder is given with a trailing '/' and both Yoga.gym and Pilates.gym in it are read, as
    // the first row's Pilates lesson shows.
    const MemberAttendance attendance =
        countMemberAttendance(dir.path() + QLatin1Char('/'), MemberMatch(name, cellular),
                              periodFrom(period), QLatin1Char('.'));
    QCOMPARE(rowsOf(memberLessonTable(attendance)), lessons);
    QCOMPARE(rowsOf(memberMonthTable(attendance)), months);
    QCOMPARE(attendance.lastAttended, last);
    QCOMPARE(attendance.unreadableDates, unreadable);
    // Every course file in the folder must have been read, including an empty one.
    QVERIFY(attendance.unreadCourses.isEmpty());
}

// The course statistics are exported as an HTML table. Rossi Mario, seen only on 10/01, falls
// outside the last 30 days of a period ending 31/03, while Verdi Ugo on 12/03 is inside it, so
// only one member appears as having stopped coming.
void TestStatsCounting::exportWritesEveryRow()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Corso.gym"));
    QVERIFY(writeCourse(path, {u"10/01/2026;Yoga;Anna;4;Rossi Mario (cel. 111);Sì"_s, u"12/03/2026;Pilates & co;Marco;6;Verdi Ugo;Sì"_s}));
    const CourseStatistics stats = countCourse(path, periodFrom(QStringLiteral("01/01/2026-31/03/2026")), QLatin1Char('/'));
    const QString sheet = dir.filePath(kCourseStatisticsExport);
    QString error;
    // On failure, exportTextTable fills error, and QVERIFY2 prints it with the failed check.
    QVERIFY2(exportTextTable(sheet, courseExportTable(stats), &error), qPrintable(error));
    QFile file(sheet);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    // 3 months, 2 types, 2 instructors, 1 who stopped coming, and the header.
    QCOMPARE(written.count("<tr"), 9);
    // A '&' in cell text is written escaped as "&amp;", and cell text sits right between the tags
    // with no padding, as the following checks expect.
    QVERIFY(written.contains("Pilates &amp; co"));
    QVERIFY(written.contains(">Rossi Mario<"));
    QVERIFY(written.contains(">10/01/2026<"));
}

QTEST_GUILESS_MAIN(TestStatsCounting)
#include "tst_stats_counting.moc"
