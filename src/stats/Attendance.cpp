/*
 * Reads the stored lesson data used to count attendance. A lesson date is day, separator, month,
 * the same separator, then a four-digit year. A participant list has one person per line, and a
 * line may carry a "(cel." part with a mobile number. The total field may hold a count. Names and
 * numbers are compared through keys: the trimmed bytes with ASCII letters lowered. MemberMatch
 * builds a member's keys once. mayAppearIn then cheaply rules out a whole list before matches
 * checks its single lines.
 */
#include "stats/Attendance.h"

#include "storage/Ansi.h"
#include "storage/Text.h"

#include <cstring>

namespace {
char lowerByte(char c)
{
    // Only ASCII A to Z are lowered; accented Windows-1252 letters keep their case in every key.
    return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads one to `most` digits at `at`, moving past them.
std::optional<int> readNumber(QByteArrayView text, qsizetype& at, int most)
{
    int value = 0;
    int digits = 0;
    // The digit cap stops the read early: "123" with most 2 gives 12 and leaves at on the 3.
    while (at < text.size() && isDigit(text[at]) && digits < most) {
        value = value * 10 + (text[at] - '0');
        ++at;
        ++digits;
    }
    // With no digit read, at is left where it was.
    if (digits == 0)
        return std::nullopt;
    return value;
}

// The text as the program would store it; empty when it holds a character
// Windows-1252 lacks, which no stored text can equal.
QByteArray storedKey(const QString& text, bool* faithful)
{
    const QString trimmed = trimBlanks(text);
    const QByteArray bytes = toAnsi(trimmed);
    *faithful = fromAnsi(bytes) == trimmed;
    return comparisonKey(bytes);
}

const QByteArrayView kCellularMark("(cel.");
}

Period defaultPeriod(const QDate& today)
{
    const QDate firstOfMonth(today.year(), today.month(), 1);
    // Eleven months back from the first of the current month plus the current one: today in March
    // gives a period from the first of April of the year before up to today.
    return {firstOfMonth.addMonths(-11), today};
}

std::vector<Month> monthsOf(const Period& period)
{
    std::vector<Month> months;
    // An invalid or reversed period gives no months.
    if (!period.from.isValid() || !period.to.isValid() || period.from > period.to)
        return months;
    // Starting on the first keeps addMonths from clamping days. A period from the 20th of one
    // month to the 5th of the next gives both months.
    QDate month(period.from.year(), period.from.month(), 1);
    while (month <= period.to) {
        months.push_back({month.year(), month.month()});
        month = month.addMonths(1);
    }
    return months;
}

std::optional<QDate> lessonDate(QByteArrayView stored, QChar separator)
{
    // Blanks around the stored date are ignored.
    const QByteArrayView text = trimBlankBytes(stored);
    qsizetype at = 0;
    const std::optional<int> day = readNumber(text, at, 2);
    if (!day || at >= text.size())
        return std::nullopt;
    const char sep = text[at];
    // A slash is always accepted. The given separator counts only when it is ASCII, since the
    // stored text is compared byte by byte.
    const bool knownSeparator = sep == '/' || (separator.unicode() < 0x80 && sep == char(separator.unicode()));
    if (!knownSeparator)
        return std::nullopt;
    ++at;
    const std::optional<int> month = readNumber(text, at, 2);
    // The month must be followed by the same separator as the day, so "3/4-2020" gives nothing.
    if (!month || at >= text.size() || text[at] != sep)
        return std::nullopt;
    ++at;
    const qsizetype yearStart = at;
    const std::optional<int> year = readNumber(text, at, 4);
    // The year must be exactly four digits and must end the text, so "1/2/20" and "1/2/2020x" give
    // nothing.
    if (!year || at - yearStart != 4 || at != text.size())
        return std::nullopt;
    const QDate date(*year, *month, *day);
    // QDate rejects days that do not exist, such as day 31 of month 4.
    if (!date.isValid())
        return std::nullopt;
    return date;
}

ParticipantLine readParticipantLine(QByteArrayView line)
{
    ParticipantLine read;
    // Each '(' found by memchr, then the mark compared there.
    qsizetype mark = -1;
    // Each '(' is tried in turn. The letters after it are compared through lowerByte, so "(Cel."
    // counts as the mark too.
    for (qsizetype open = line.indexOf('('); open >= 0; open = line.indexOf('(', open + 1)) {
        // A '(' too near the end to hold the whole mark ends the search; any later one is nearer
        // still.
        if (open + kCellularMark.size() > line.size())
            break;
        qsizetype k = 1;
        while (k < kCellularMark.size() && lowerByte(line[open + k]) == kCellularMark[k])
            ++k;
        if (k == kCellularMark.size()) {
            mark = open;
            break;
        }
    }
    // With no mark, the whole trimmed line is the name and hasCellular stays false.
    if (mark < 0) {
        read.name = trimBlankBytes(line);
        return read;
    }
    read.name = trimBlankBytes(line.first(mark));
    QByteArrayView rest = line.sliced(mark + kCellularMark.size());
    // The number runs to the first ')' after the mark, or to the line's end when there is none:
    // "Name (cel. 12 )" gives name "Name" and number "12".
    const qsizetype close = rest.indexOf(')');
    if (close >= 0)
        rest = rest.first(close);
    read.cellular = trimBlankBytes(rest);
    read.hasCellular = true;
    return read;
}

void forEachParticipantLine(QByteArrayView participants, const std::function<void(QByteArrayView)>& visit)
{
    qsizetype start = 0;
    const qsizetype size = participants.size();
    while (start < size) {
        qsizetype end = start;
        // Lines end at CR or LF. A CRLF pair yields an empty line between them, which the empty
        // check drops.
        while (end < size && participants[end] != '\r' && participants[end] != '\n')
            ++end;
        const QByteArrayView line = trimBlankBytes(participants.sliced(start, end - start));
        // Blank and whitespace-only lines are never visited.
        if (!line.isEmpty())
            visit(line);
        start = end + 1;
    }
}

QByteArray comparisonKey(QByteArrayView text)
{
    QByteArray key;
    appendComparisonKey(key, text);
    return key;
}

void appendComparisonKey(QByteArray& key, QByteArrayView text)
{
    const QByteArrayView trimmed = trimBlankBytes(text);
    const qsizetype start = key.size();
    // The key is grown once and the lowered bytes are written straight into the new tail, after
    // whatever key already held.
    key.resize(start + trimmed.size());
    char* out = key.data() + start;
    for (qsizetype i = 0; i < trimmed.size(); ++i)
        out[i] = lowerByte(trimmed[i]);
}

int peoplePresent(QByteArrayView totalField, QByteArrayView participants)
{
    const QByteArrayView total = trimBlankBytes(totalField);
    qsizetype at = 0;
    // The field holds five characters at most: no overflow.
    const std::optional<int> count = readNumber(total, at, 9);
    // The stored total wins only when the whole trimmed field is digits. An empty, mixed or
    // over-long field falls back to counting the non-blank participant lines.
    if (count && at == total.size())
        return *count;
    int lines = 0;
    forEachParticipantLine(participants, [&](QByteArrayView) { ++lines; });
    return lines;
}

MemberMatch::MemberMatch(const QString& name, const QString& cellular)
{
    bool nameFaithful = false;
    bool cellularFaithful = false;
    // Both inputs are trimmed and lowered as comparisonKey does, so they compare with keys built
    // from stored lines.
    m_name = storedKey(name, &nameFaithful);
    m_cellular = storedKey(cellular, &cellularFaithful);
    // A name no record can hold matches nothing; so does a number, for the
    // lines that give one.
    if (!nameFaithful)
        m_name.clear();
    // A key of one zero byte has length 1, so it never equals the empty key of a line whose number
    // part is blank.
    if (!cellularFaithful)
        m_cellular = QByteArray(1, '\0');
}

bool MemberMatch::matches(QByteArrayView line) const
{
    // A name that could not be stored matches no line.
    if (m_name.isEmpty())
        return false;
    const ParticipantLine read = readParticipantLine(line);
    if (comparisonKey(read.name) != m_name)
        return false;
    // A line without the mark matches on the name alone; with the mark, the number keys must match
    // too.
    return !read.hasCellular || comparisonKey(read.cellular) == m_cellular;
}

bool MemberMatch::mayAppearIn(QByteArrayView participants) const
{
    // A list shorter than the name cannot hold it.
    if (m_name.isEmpty() || participants.size() < m_name.size())
        return false;
    // The first byte of the name in both cases, found with memchr, then the
    // rest compared: most lists never hold it.
    const char first = m_name[0];
    // m_name is already lowered, so only an ASCII first letter gets a second, upper-case form to
    // look for.
    const char upper = first >= 'a' && first <= 'z' ? char(first - ('a' - 'A')) : first;
    // last is the final start position where the whole name still fits in the list.
    const qsizetype last = participants.size() - m_name.size();
    for (qsizetype i = 0; i <= last; ++i) {
        const char c = participants[i];
        if (c != first && c != upper)
            continue;
        qsizetype k = 1;
        while (k < m_name.size() && lowerByte(participants[i + k]) == m_name[k])
            ++k;
        // A hit means only that the name's bytes appear somewhere in the list. matches must still
        // check each line, since the hit may cross lines or sit inside a longer name.
        if (k == m_name.size())
            return true;
    }
    return false;
}
