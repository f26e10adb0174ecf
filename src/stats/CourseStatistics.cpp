#include "stats/CourseStatistics.h"

#include "lessons/Bookings.h"
#include "storage/Ansi.h"
#include "storage/RecordFile.h"
#include "storage/SchedaLezione.h"
#include "storage/Text.h"

#include <QHash>

#include <algorithm>

namespace {
using L = TSchedaLezione;

// Groups keyed by the text as the searches compare it.
class Groups {
public:
    void add(QByteArrayView stored, int present)
    {
        const QByteArray key = comparisonKey(stored);
        auto found = m_index.constFind(key);
        if (found == m_index.constEnd()) {
            found = m_index.insert(key, m_groups.size());
            m_groups.push_back({fromAnsi(trimBlankBytes(stored)), {}});
        }
        m_groups[*found].count.add(present);
    }

    std::vector<GroupCount> sorted() &&
    {
        std::sort(m_groups.begin(), m_groups.end(), [](const GroupCount& a, const GroupCount& b) {
            return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
        });
        return std::move(m_groups);
    }

private:
    QHash<QByteArray, qsizetype> m_index;
    std::vector<GroupCount> m_groups;
};

struct Attendee {
    QByteArray nameKey;
    QByteArray cellularKey;
    bool hasCellular;
    QByteArray name;  // as the latest line wrote it
    QByteArray cellular;
    QDate last;
};

// Everyone named in the period's participant lines, one per name and
// cellular number; a name typed without a number is one more attendee until
// the end, when it joins the only attendee of that name with a number.
class Attendees {
public:
    void add(QByteArrayView line, const QDate& date)
    {
        const ParticipantLine read = readParticipantLine(line);
        QByteArray key = comparisonKey(read.name);
        if (key.isEmpty())
            return;
        key.append('\0');
        if (read.hasCellular) {
            key.append('\1');
            key.append(comparisonKey(read.cellular));
        }
        auto found = m_index.constFind(key);
        if (found == m_index.constEnd()) {
            found = m_index.insert(key, m_people.size());
            m_people.push_back({comparisonKey(read.name), comparisonKey(read.cellular), read.hasCellular, {}, {}, {}});
        }
        Attendee& person = m_people[*found];
        if (!person.last.isValid() || date >= person.last) {
            person.last = date;
            person.name = read.name.toByteArray();
            person.cellular = read.cellular.toByteArray();
        }
    }

    std::vector<LapsedParticipant> lapsedBefore(const QDate& since) &&
    {
        mergeNamesWithoutNumber();
        std::vector<LapsedParticipant> lapsed;
        for (const Attendee& person : m_people) {
            if (!person.nameKey.isEmpty() && person.last < since)
                lapsed.push_back({fromAnsi(person.name), fromAnsi(person.cellular), person.last});
        }
        std::sort(lapsed.begin(), lapsed.end(), [](const LapsedParticipant& a, const LapsedParticipant& b) {
            const int byName = a.name.compare(b.name, Qt::CaseInsensitive);
            return byName != 0 ? byName < 0 : a.cellular < b.cellular;
        });
        return lapsed;
    }

private:
    void mergeNamesWithoutNumber()
    {
        QHash<QByteArray, qsizetype> withNumber;  // name -> the one attendee with a number, or -1
        for (qsizetype i = 0; i < qsizetype(m_people.size()); ++i) {
            const Attendee& person = m_people[i];
            if (!person.hasCellular)
                continue;
            const auto found = withNumber.constFind(person.nameKey);
            withNumber.insert(person.nameKey, found == withNumber.constEnd() ? i : -1);
        }
        for (Attendee& person : m_people) {
            if (person.hasCellular)
                continue;
            const qsizetype only = withNumber.value(person.nameKey, -1);
            if (only < 0)
                continue;
            Attendee& numbered = m_people[only];
            if (person.last > numbered.last) {
                numbered.last = person.last;
                numbered.name = person.name;
            }
            person.nameKey.clear();  // counted with the numbered one
        }
    }

    QHash<QByteArray, qsizetype> m_index;
    std::vector<Attendee> m_people;
};
}  // namespace

void AttendanceCount::add(int presentAtLesson)
{
    ++lessons;
    present += presentAtLesson;
    highest = std::max(highest, presentAtLesson);
}

CourseStatistics countCourse(const QString& path, const Period& period, QChar dateSeparator)
{
    static const int dateField = L::fieldIndex(&L::Data);
    static const int typeField = L::fieldIndex(&L::Tipo);
    static const int instructorField = L::fieldIndex(&L::Istruttore);
    static const int participantsField = L::fieldIndex(&L::Partecipanti);
    static const int totalField = L::fieldIndex(&L::Totale);

    CourseStatistics stats;
    const std::vector<Month> months = monthsOf(period);
    for (const Month& month : months)
        stats.months.push_back({month, {}});
    Groups types;
    Groups instructors;
    Attendees attendees;

    try {
        RecordFile file(path, L::Size);
        file.open();
        file.scanInPlace([&](qint64, QByteArrayView lesson) {
            const std::optional<QDate> date = lessonDate(L::storedText(lesson, dateField), dateSeparator);
            if (!date) {
                ++stats.unreadableDates;
                return true;
            }
            if (!period.contains(*date))
                return true;
            const QByteArrayView participants = L::storedText(lesson, participantsField);
            const int present = peoplePresent(L::storedText(lesson, totalField), participants);
            const qsizetype month = (date->year() - period.from.year()) * 12 + date->month() - period.from.month();
            stats.months[month].count.add(present);
            stats.total.add(present);
            types.add(L::storedText(lesson, typeField), present);
            instructors.add(L::storedText(lesson, instructorField), present);
            if (awaitsConfirmation(lesson))
                ++stats.toConfirm;
            forEachParticipantLine(participants, [&](QByteArrayView line) { attendees.add(line, *date); });
            return true;
        });
        file.close();
    } catch (const RecordFileError&) {
        stats.readFailed = true;
    }
    stats.types = std::move(types).sorted();
    stats.instructors = std::move(instructors).sorted();
    stats.lapsed = std::move(attendees).lapsedBefore(period.lastDaysFrom(kLapsedDays));
    return stats;
}
