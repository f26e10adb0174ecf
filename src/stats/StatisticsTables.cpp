/*
 * Turns course statistics and member attendance into TextTable values: a title, headers and rows
 * of text. This is the one form that the window grids, the printed report and the spreadsheet
 * export all take. Headers also act as layout keys: isCountColumn recognises the four count
 * headers, and the grids, the print lines and the export widths treat those columns as numbers.
 * The summaries build the status line, adding lessons left out for an unreadable date and files
 * not read in full.
 */
#include "stats/StatisticsTables.h"

#include "shell/FormatSettings.h"

#include <cmath>

namespace {
// Indexed by the month number minus one in monthLabel, so month 1 gives "gen" and 12 gives "dic".
const char* const kMonthNames[] = {"gen", "feb", "mar", "apr", "mag", "giu",
                                   "lug", "ago", "set", "ott", "nov", "dic"};

// The cells come out in the order of the Lezioni, Presenti, Media, Massimo headers, so the headers
// line up with them.
QStringList countCells(const AttendanceCount& count, bool withHighest)
{
    QStringList cells = {QString::number(count.lessons), QString::number(count.present),
                         averageText(count.average())};
    if (withHighest)
        cells.append(QString::number(count.highest));
    return cells;
}

TextTable groupTable(const QString& title, const QString& groupHeader, const std::vector<GroupCount>& groups)
{
    TextTable table{title, {groupHeader, QStringLiteral("Lezioni"), QStringLiteral("Presenti"), QStringLiteral("Media"), QStringLiteral("Massimo")}, {}};
    for (const GroupCount& group : groups) {
        // A group without a name gets a placeholder, so the row's first cell is never blank.
        const QString name = group.name.isEmpty() ? QStringLiteral("(non indicato)") : group.name;
        table.rows.push_back(QStringList{name} + countCells(group.count, true));
    }
    return table;
}
}  // namespace

// Matching is on the exact header text. A header renamed to anything else loses right alignment on
// screen and in print, and gets the 160 export width instead of 70.
bool isCountColumn(const QString& header)
{
    static const QStringList counts = {QStringLiteral("Lezioni"), QStringLiteral("Presenti"), QStringLiteral("Media"),
                                       QStringLiteral("Massimo")};
    return counts.contains(header);
}

QString monthLabel(const Month& month)
{
    // Month 3 of 2026 gives "mar 2026".
    return QString::fromLatin1(kMonthNames[month.month - 1]) + QLatin1Char(' ') + QString::number(month.year);
}

QString averageText(double average)
{
    // Rounds to one decimal before formatting: 7.083 × 10 = 70.83 rounds to 71, which gives 7.1.
    return generalNumberText(std::round(average * 10.0) / 10.0);
}

TextTable monthTable(const CourseStatistics& stats)
{
    TextTable table{QStringLiteral("Lezioni e presenti per mese"),
                    {QStringLiteral("Mese"), QStringLiteral("Lezioni"), QStringLiteral("Presenti"),
                     QStringLiteral("Media"), QStringLiteral("Massimo")},
                    {}};
    for (const MonthCount& month : stats.months)
        table.rows.push_back(QStringList{monthLabel(month.month)} + countCells(month.count, true));
    return table;
}

TextTable typeTable(const CourseStatistics& stats)
{
    return groupTable(QStringLiteral("Per tipo di lezione"), QStringLiteral("Tipo di lezione"), stats.types);
}

TextTable instructorTable(const CourseStatistics& stats)
{
    return groupTable(QStringLiteral("Per istruttore"), QStringLiteral("Istruttore"), stats.instructors);
}

TextTable lapsedTable(const CourseStatistics& stats)
{
    // kLapsedDays is put into the title at run time, so the heading always names the constant's
    // current value.
    TextTable table{QStringLiteral("Da richiamare: presenti nel periodo ma non negli ultimi %1 giorni").arg(kLapsedDays),
                    {QStringLiteral("Nominativo"), QStringLiteral("Cellulare"), QStringLiteral("Ultima presenza")},
                    {}};
    for (const LapsedParticipant& person : stats.lapsed)
        table.rows.push_back({person.name, person.cellular, dateToText(person.lastDate, QLatin1Char('/'))});
    return table;
}

TextTable courseExportTable(const CourseStatistics& stats)
{
    TextTable sheet{QStringLiteral("Statistiche"),
                    {QStringLiteral("Prospetto"), QStringLiteral("Voce"), QStringLiteral("Lezioni"),
                     QStringLiteral("Presenti"), QStringLiteral("Media"), QStringLiteral("Massimo"),
                     QStringLiteral("Cellulare"), QStringLiteral("Ultima presenza")},
                    {}};
    // Each count row goes under its table's first header (Mese, Tipo di lezione or Istruttore) in
    // the Prospetto column. Then come its five cells and two blanks for the lapsed-only columns: 1
    // + 5 + 2 = 8 cells, the width of the sheet's headers.
    for (const TextTable& counts : {monthTable(stats), typeTable(stats), instructorTable(stats)}) {
        for (const QStringList& row : counts.rows)
            sheet.rows.push_back(QStringList{counts.headers.first()} + row + QStringList{QString(), QString()});
    }
    for (const QStringList& row : lapsedTable(stats).rows) {
        // Lapsed rows put the name under Voce, leave the four count columns empty, and fill the
        // last two columns with the cellular and the last date, again eight cells.
        sheet.rows.push_back({QStringLiteral("Da richiamare"), row[0], QString(), QString(), QString(), QString(),
                              row[1], row[2]});
    }
    return sheet;
}

TextTable memberLessonTable(const MemberAttendance& attendance)
{
    TextTable table{QStringLiteral("Lezioni frequentate"),
                    {QStringLiteral("Data"), QStringLiteral("Corso"), QStringLiteral("Tipo di lezione"),
                     QStringLiteral("Ora")},
                    {}};
    for (const AttendedLesson& lesson : attendance.lessons)
        table.rows.push_back({dateToText(lesson.date, QLatin1Char('/')), lesson.course, lesson.type, lesson.time});
    return table;
}

TextTable memberMonthTable(const MemberAttendance& attendance)
{
    TextTable table{QStringLiteral("Lezioni frequentate per mese"), {QStringLiteral("Mese"), QStringLiteral("Lezioni")}, {}};
    for (const MonthCount& month : attendance.months)
        table.rows.push_back({monthLabel(month.month), QString::number(month.count.lessons)});
    return table;
}

namespace {
// Returns empty when nothing was excluded, the singular phrase for one, and the count otherwise: 3
// gives " (3 lezioni con data non leggibile escluse)".
QString leftOut(int unreadableDates)
{
    if (unreadableDates == 0)
        return QString();
    return unreadableDates == 1 ? QStringLiteral(" (1 lezione con data non leggibile esclusa)")
                                : QStringLiteral(" (%1 lezioni con data non leggibile escluse)").arg(unreadableDates);
}
}  // namespace

QString courseSummary(const CourseStatistics& stats)
{
    // 12 lessons with 85 present give "12 lezioni, 85 presenti (media 7,1)". Only exactly one
    // lesson takes the singular; zero takes the plural.
    QString line = QStringLiteral("%1 %2, %3 presenti (media %4)")
                       .arg(stats.total.lessons)
                       .arg(stats.total.lessons == 1 ? QStringLiteral("lezione") : QStringLiteral("lezioni"))
                       .arg(stats.total.present)
                       .arg(averageText(stats.total.average()))
        + leftOut(stats.unreadableDates);
    // A partly read file still shows what was counted, with the warning appended after it.
    if (stats.readFailed)
        line += QStringLiteral(". Attenzione: il file del corso non è stato letto per intero");
    return line;
}

QString memberSummary(const MemberAttendance& attendance)
{
    const qsizetype count = attendance.lessons.size();
    QString line = QStringLiteral("%1 %2 nel periodo")
                       .arg(count)
                       .arg(count == 1 ? QStringLiteral("lezione frequentata") : QStringLiteral("lezioni frequentate"));
    // An invalid last date is reported as no lesson attended instead of being printed.
    line += attendance.lastAttended.isValid()
        ? QStringLiteral("; ultima lezione frequentata: ") + dateToText(attendance.lastAttended, QLatin1Char('/'))
        : QStringLiteral("; nessuna lezione frequentata");
    line += leftOut(attendance.unreadableDates);
    if (!attendance.unreadCourses.isEmpty())
        line += QStringLiteral(". Attenzione: non letti per intero i corsi ") + attendance.unreadCourses.join(QStringLiteral(", "));
    return line;
}

QStringList tableLines(const std::vector<TextTable>& tables)
{
    QStringList lines;
    for (const TextTable& table : tables) {
        // Widths start at the header lengths, so a header is never cut, then grow to the longest
        // cell in each column. Headers "Mese" (4) and a cell "gen 2026" (8) give width 8. Cells
        // beyond the header count are ignored.
        std::vector<qsizetype> widths;
        for (const QString& header : table.headers)
            widths.push_back(header.size());
        for (const QStringList& row : table.rows) {
            for (qsizetype c = 0; c < row.size() && c < qsizetype(widths.size()); ++c)
                widths[c] = std::max(widths[c], row[c].size());
        }
        const auto line = [&](const QStringList& cells) {
            QString text;
            for (qsizetype c = 0; c < cells.size() && c < qsizetype(widths.size()); ++c) {
                // Names to the left, numbers to the right, as on the screen.
                const bool count = isCountColumn(table.headers[c]);
                // Justifying without truncation never shortens a cell. The two spaces separate the
                // columns.
                text += (count ? cells[c].rightJustified(widths[c]) : cells[c].leftJustified(widths[c])) + QStringLiteral("  ");
            }
            // Trimming drops the padding and spaces after the last column.
            return text.trimmed();
        };
        lines.append(table.title);
        lines.append(line(table.headers));
        for (const QStringList& row : table.rows)
            lines.append(line(row));
        // An empty table still gets a marker line under its headers, so the title is not left
        // alone.
        if (table.rows.empty())
            lines.append(QStringLiteral("(nessuna voce)"));
        // The blank line separates one table from the next in the printed block.
        lines.append(QString());
    }
    return lines;
}
