#pragma once

#include "stats/Attendance.h"

#include <QChar>
#include <QDate>
#include <QString>

#include <vector>

// The attendance of one course over a period, counted from its lesson file.

// Lessons held and people present in one month, or for one lesson type or
// instructor.
struct AttendanceCount {
    int lessons = 0;
    qint64 present = 0;
    int highest = 0;  // the most present at one lesson

    void add(int presentAtLesson);
    // People present per lesson; 0 without lessons.
    double average() const { return lessons > 0 ? double(present) / lessons : 0.0; }
};

struct MonthCount {
    Month month;
    AttendanceCount count;
};

// A lesson type or an instructor as first written in the period (types that
// differ only in letter case or blanks at the ends are one), with its count.
struct GroupCount {
    QString name;
    AttendanceCount count;
};

// Someone who came in the period but not in its last 30 days: the name and
// cellular number of the last line that named them, and that lesson's date.
struct LapsedParticipant {
    QString name;
    QString cellular;
    QDate lastDate;
};

// How many of the period's last days someone must have been away from to be
// listed among those who stopped coming.
inline constexpr int kLapsedDays = 30;

struct CourseStatistics {
    std::vector<MonthCount> months;  // every month of the period, empty ones too
    std::vector<GroupCount> types;   // by name, letter case aside
    std::vector<GroupCount> instructors;
    std::vector<LapsedParticipant> lapsed;  // by name, letter case aside
    AttendanceCount total;
    int toConfirm = 0;        // lessons of the period still to confirm
    int unreadableDates = 0;  // lessons left out because their date does not read
    bool readFailed = false;  // the file could not be read to its end
};

// Counts the lessons of the course file at `path` whose date falls in the
// period. The file is read under its shared lock, in blocks, as the lists
// read it; a failed read keeps what was counted before it and says so.
CourseStatistics countCourse(const QString& path, const Period& period, QChar dateSeparator);
