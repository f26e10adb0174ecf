#pragma once

#include "stats/CourseStatistics.h"
#include "stats/MemberAttendance.h"

#include <QString>
#include <QStringList>

#include <vector>

// The statistics as tables of text: what the windows show, print and export.

struct TextTable {
    QString title;
    QStringList headers;
    std::vector<QStringList> rows;
};

// Whether a column holds counts, which line up to the right.
bool isCountColumn(const QString& header);

// "gen 2026": a month as the tables and the chart name it.
QString monthLabel(const Month& month);
// People present per lesson with one decimal, decimal comma: "12,5", "4".
QString averageText(double average);

// The course's tables: per month, per lesson type, per instructor, and who
// stopped coming.
TextTable monthTable(const CourseStatistics& stats);
TextTable typeTable(const CourseStatistics& stats);
TextTable instructorTable(const CourseStatistics& stats);
TextTable lapsedTable(const CourseStatistics& stats);
// The four, one after the other, in the columns of one worksheet; the first
// column says which table a row belongs to.
TextTable courseExportTable(const CourseStatistics& stats);

// The member's lessons: date, course, type, time.
TextTable memberLessonTable(const MemberAttendance& attendance);
TextTable memberMonthTable(const MemberAttendance& attendance);

// The line under the period: what was counted, and what was left out.
// "12 lezioni, 85 presenti (media 7,1)", then the lessons whose date did not
// read, and a file not read to its end.
QString courseSummary(const CourseStatistics& stats);
// "9 lezioni frequentate; ultima lezione: 12/01/2026", and what was left out.
QString memberSummary(const MemberAttendance& attendance);

// Tables as lines of a fixed-width font: each under its title, the columns
// as wide as their widest text, a blank line after each.
QStringList tableLines(const std::vector<TextTable>& tables);
