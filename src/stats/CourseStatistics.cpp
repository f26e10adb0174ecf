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
        m_key.resize(0);
        appendComparisonKey(m_key, stored);
        auto found = m_index.constFind(m_key);
        if (found == m_index.constEnd()) {
            found = m_index.insert(m_key, m_groups.size());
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
    QByteArray m_key;  // the buffer each lesson's key is built in
    QHash<QByteArray, qsizetype> m_index;
    std::vector<GroupCount> m_groups;
};

struct Attendee {
    QByteArray nameKey;
    bool hasCellular;
    QByteArray name;  // as the latest line wrote it
    QByteArray cellular;
    QDate last;
    qsizetype lastLine;  // the line the name and number were taken from
};

// Everyone named in the period's participant lines, one per name and
// cellular number; a name typed without a number is one more attendee until
// the end, when it joins the only attendee of that name with a number.
class Attendees {
public:
    void add(QByteArrayView line, const QDate& date)
    {
        // The same people come back written the same way: a line seen before
        // is found as it stands, and only a new one is read and keyed.
        m_line.resize(0);
        m_line.append(line);
        auto seen = m_lines.constFind(m_line);
        if (seen == m_lines.constEnd())
            seen = m_lines.insert(m_line, {personNamedBy(line), m_lines.size()});
        if (seen->person < 0)
            return;
        Attendee& person = m_people[seen->person];
        if (!person.last.isValid() || date >= person.last) {
            person.last = date;
            if (person.lastLine != seen->id) {
                person.lastLine = seen->id;
                const ParticipantLine read = readParticipantLine(line);
                person.name = read.name.toByteArray();
                person.cellular = read.cellular.toByteArray();
            }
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
    // The attendee a line names, added when new; -1 for a line without a name.
    qsizetype personNamedBy(QByteArrayView line)
    {
        const ParticipantLine read = readParticipantLine(line);
        // The key: the name, a zero, and the number after a one when the
        // line gives one.
        QByteArray key = comparisonKey(read.name);
        const qsizetype nameLength = key.size();
        if (nameLength == 0)
            return -1;
        key.append('\0');
        if (read.hasCellular) {
            key.append('\1');
            appendComparisonKey(key, read.cellular);
        }
        auto found = m_index.constFind(key);
        if (found == m_index.constEnd()) {
            found = m_index.insert(key, m_people.size());
            m_people.push_back({key.left(nameLength), read.hasCellular, {}, {}, {}, -1});
        }
        return *found;
    }

    struct SeenLine {
        qsizetype person;
        qsizetype id;
    };
    QByteArray m_line;  // the buffer each line is looked up in
    QHash<QByteArray, SeenLine> m_lines;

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
