#pragma once

#include "stats/Attendance.h"
#include "stats/CourseStatistics.h"

#include <QChar>
#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

// The lessons of every course that a member attended over a period.

struct AttendedLesson {
    QDate date;
    QString course;
    QString type;
    QString time;  // the start time as stored
};

struct MemberAttendance {
    std::vector<AttendedLesson> lessons;  // by date, then start time and course
    std::vector<MonthCount> months;       // lessons attended per month of the period
    QDate lastAttended;                   // the latest lesson named the member up to the period's end
    int unreadableDates = 0;              // lessons left out because their date does not read
    QStringList unreadCourses;            // courses whose file could not be read to its end
};

// Looks for the member in the participant lines of every course file of
// `folder` (which ends with a separator), courses found as the course list
// finds them.
MemberAttendance countMemberAttendance(const QString& folder, const MemberMatch& member, const Period& period,
                                       QChar dateSeparator);
