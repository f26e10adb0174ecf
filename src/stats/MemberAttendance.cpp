/*
 * Collects one member's attended lessons from every course file in a folder. Each file is scanned
 * record by record. A lesson counts when its participant list passes the quick name check and one
 * of its lines matches the member. Its date then decides whether the lesson only moves the latest
 * attendance, also joins the lesson list and month counts, or is ignored. Everything goes into one
 * MemberAttendance, which is sorted once at the end.
 */
#include "stats/MemberAttendance.h"

#include "courses/CourseName.h"
#include "storage/Ansi.h"
#include "storage/RecordFile.h"
#include "storage/SchedaLezione.h"
#include "storage/Text.h"

#include <algorithm>

namespace {
using L = TSchedaLezione;

bool namesMember(const MemberMatch& member, QByteArrayView participants)
{
    bool found = false;
    // The result is true when any line matches. Once a match is found, the short-circuit skips
    // matches for the remaining lines, though they are still walked.
    forEachParticipantLine(participants, [&](QByteArrayView line) { found = found || member.matches(line); });
    return found;
}
}  // namespace

MemberAttendance countMemberAttendance(const QString& folder, const MemberMatch& member, const Period& period,
                                       QChar dateSeparator)
{
    static const int dateField = L::fieldIndex(&L::Data);
    static const int typeField = L::fieldIndex(&L::Tipo);
    static const int startField = L::fieldIndex(&L::OraInizio);
    static const int participantsField = L::fieldIndex(&L::Partecipanti);

    MemberAttendance attendance;
    // Every month of the period gets its slot before any scanning. Months without lessons still
    // show, even when the member is empty and no file is read.
    for (const Month& month : monthsOf(period))
        attendance.months.push_back({month, {}});
    if (member.isEmpty())
        return attendance;

    for (const QString& fileName : listCourseFiles(folder)) {
        const QString course = courseNameOf(fileName);
        try {
            RecordFile file(folder + fileName, L::Size);
            file.open();
            file.scanInPlace([&](qint64, QByteArrayView lesson) {
                const QByteArrayView participants = L::storedText(lesson, participantsField);
                // Most lessons are passed over on a quick look at their list; the
                // lines are read only where the member's name occurs.
                if (!member.mayAppearIn(participants) || !namesMember(member, participants))
                    return true;
                const std::optional<QDate> date = lessonDate(L::storedText(lesson, dateField), dateSeparator);
                if (!date) {
                    ++attendance.unreadableDates;
                    return true;
                }
                // Lessons after the period are ignored. Earlier ones still move lastAttended, so
                // lastAttended can fall before the period's start.
                if (*date > period.to)
                    return true;
                if (!attendance.lastAttended.isValid() || *date > attendance.lastAttended)
                    attendance.lastAttended = *date;
                if (*date < period.from)
                    return true;
                attendance.lessons.push_back({*date, course, fromAnsi(trimBlankBytes(L::storedText(lesson, typeField))),
                                              fromAnsi(trimBlankBytes(L::storedText(lesson, startField)))});
                // The index counts months from the period's first month. If the period starts in
                // month 5, a lesson in month 2 of the next year gives 12 + 2 − 5 = 9.
                const qsizetype month =
                    (date->year() - period.from.year()) * 12 + date->month() - period.from.month();
                attendance.months[month].count.add(1);
                return true;
            });
            file.close();
        } catch (const RecordFileError&) {
            // Lessons already taken from this file before the failure stay in the result.
            attendance.unreadCourses.append(course);
        }
    }
    // Start times compare as stored text. The stable sort keeps lessons with equal date and time
    // in the order their course files were read.
    std::stable_sort(attendance.lessons.begin(), attendance.lessons.end(),
                     [](const AttendedLesson& a, const AttendedLesson& b) {
                         if (a.date != b.date)
                             return a.date < b.date;
                         return a.time < b.time;
                     });
    return attendance;
}
