#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QDate>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

// What the attendance statistics read from a lesson record, and how a
// participant line is told apart from another. Everything works on the
// record's own Windows-1252 bytes, so that a course of ten thousand lessons is
// counted without decoding what it does not show.

// The span of days the statistics cover, both ends included.
struct Period {
    QDate from;
    QDate to;

    bool contains(const QDate& day) const { return day >= from && day <= to; }
    // The first of the period's last `days` days.
    QDate lastDaysFrom(int days) const { return to.addDays(1 - days); }
};

// The period the statistics windows open on: the twelve months up to
// `today`, from the first day of the month eleven months before its own, so
// that each month of the chart is a whole month but the current one.
Period defaultPeriod(const QDate& today);

// The twelve months of the period as (year, month) pairs, first to last.
struct Month {
    int year;
    int month;
    friend bool operator==(const Month&, const Month&) = default;
};
std::vector<Month> monthsOf(const Period& period);

// A lesson date as the card stores it: "dd/mm/yyyy" with a slash (the
// today button) or with `separator`, the system's date separator (the date
// picker); blanks around it allowed. Nothing for any other text.
std::optional<QDate> lessonDate(QByteArrayView stored, QChar separator);

// A participant line: the name before " (cel." and the cellular number after
// it up to the closing bracket, as the lesson card writes an imported member;
// a line typed by hand without "(cel." is a name alone. Both as bytes without
// blanks at their ends.
struct ParticipantLine {
    QByteArrayView name;
    QByteArrayView cellular;
    bool hasCellular = false;
};
ParticipantLine readParticipantLine(QByteArrayView line);

// Calls visit for each participant line of a stored list that holds more than
// blanks; lines end at a carriage return or a line feed, so CR LF, LF CR and
// bare ends all count once.
void forEachParticipantLine(QByteArrayView participants, const std::function<void(QByteArrayView)>& visit);

// The key a name or a cellular number is compared by: as the searches compare
// text, the letters A-Z taken as a-z, blanks at both ends left out.
QByteArray comparisonKey(QByteArrayView text);
// The same key appended to `key`: counting a course builds its keys in one
// buffer rather than a new array for each participant line.
void appendComparisonKey(QByteArray& key, QByteArrayView text);

// The number present at a lesson: its present count when it reads as a whole
// number (digits, blanks around them), else the number of its participant
// lines.
int peoplePresent(QByteArrayView totalField, QByteArrayView participants);

// A member as the participant lines name them: the name and cellular number
// of the member card, as comparison keys.
class MemberMatch {
public:
    MemberMatch(const QString& name, const QString& cellular);

    bool isEmpty() const { return m_name.isEmpty(); }
    // Whether a participant line names the member: the same name, and the
    // same cellular number when the line gives one. A line typed by hand
    // without a number counts for every member of that name.
    bool matches(QByteArrayView line) const;
    // Whether the member can appear in the list at all: a quick look for
    // the name in the whole list, letter case aside, before the lines are read.
    bool mayAppearIn(QByteArrayView participants) const;

private:
    QByteArray m_name;
    QByteArray m_cellular;
};
