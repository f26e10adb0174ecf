#include "export/WorkbookCells.h"

#include "export/ExportCellRule.h"
#include "shell/FormatSettings.h"

#include <QDate>

#include <cmath>
#include <optional>

namespace {

// The most digits a count keeps exactly as a spreadsheet number.
constexpr int kCountDigits = 15;

std::optional<QDate> dateOf(const QString& text)
{
    if (const std::optional<QDate> date = dateFromText(text, QLatin1Char('/')))
        return date;
    const QChar separator = systemDateSeparator();
    if (separator != QLatin1Char('/'))
        return dateFromText(text, separator);
    return std::nullopt;
}

// Digits 0 to 9 only, not Unicode's other digits.
bool isAsciiDigits(QStringView text, qsizetype from, qsizetype count)
{
    if (from + count > text.size())
        return false;
    for (qsizetype i = from; i < from + count; ++i) {
        if (text[i] < QLatin1Char('0') || text[i] > QLatin1Char('9'))
            return false;
    }
    return true;
}

int twoDigits(QStringView text, qsizetype from)
{
    return (text[from].unicode() - '0') * 10 + (text[from + 1].unicode() - '0');
}

// "h:mm", "hh:mm", "h:mm:ss" or "hh:mm:ss" as the fraction of a day.
std::optional<double> timeOf(QStringView text)
{
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    if (colon != 1 && colon != 2)
        return std::nullopt;
    if (!isAsciiDigits(text, 0, colon) || !isAsciiDigits(text, colon + 1, 2))
        return std::nullopt;
    const int hours = colon == 1 ? text[0].unicode() - '0' : twoDigits(text, 0);
    const int minutes = twoDigits(text, colon + 1);
    int seconds = 0;
    if (text.size() == colon + 6 && text[colon + 3] == QLatin1Char(':') && isAsciiDigits(text, colon + 4, 2))
        seconds = twoDigits(text, colon + 4);
    else if (text.size() != colon + 3)
        return std::nullopt;
    if (hours > 23 || minutes > 59 || seconds > 59)
        return std::nullopt;
    return (hours * 3600 + minutes * 60 + seconds) / 86400.0;
}

WorkbookCell textCell(QByteArrayView text, QByteArray& buffer)
{
    WorkbookCell cell;
    cell.type = WorkbookCell::Type::Text;
    cell.text = text;
    if (text.contains('\r')) {
        buffer = text.toByteArray();
        buffer.replace("\r\n", "\n");
        buffer.replace('\r', '\n');
        cell.text = buffer;
    }
    cell.multiline = cell.text.contains('\n');
    return cell;
}

WorkbookCell valueCell(CellKind kind, WorkbookCell::Type type, double value)
{
    WorkbookCell cell;
    cell.type = type;
    cell.kind = kind;
    cell.number = value;
    return cell;
}

}  // namespace

std::optional<double> spreadsheetDay(const QDate& date)
{
    if (!date.isValid() || date.year() < 1900)
        return std::nullopt;
    // Counted from 30 December 1899, which makes 1 March 1900 day 61; before
    // it the spreadsheet's 29 February 1900 is not there to count.
    qint64 days = QDate(1899, 12, 30).daysTo(date);
    if (date < QDate(1900, 3, 1))
        --days;
    return double(days);
}

WorkbookCell workbookCell(CellKind kind, QByteArrayView utf8, QByteArray& buffer)
{
    if (utf8.isEmpty())
        return {};
    WorkbookCell cell = textCell(utf8, buffer);
    cell.kind = kind;
    if (kind == CellKind::Text || exportCellMustBeText(utf8))
        return cell;
    const QString text = QString::fromUtf8(utf8);
    switch (kind) {
    case CellKind::Date:
        if (const std::optional<QDate> date = dateOf(text)) {
            if (const std::optional<double> day = spreadsheetDay(*date))
                return valueCell(kind, WorkbookCell::Type::Date, *day);
        }
        break;
    case CellKind::Time:
        if (const std::optional<double> time = timeOf(text))
            return valueCell(kind, WorkbookCell::Type::Time, *time);
        break;
    case CellKind::Fee:
        if (const std::optional<double> fee = readDecimalComma(text); fee && std::isfinite(*fee))
            return valueCell(kind, WorkbookCell::Type::Number, *fee);
        break;
    case CellKind::Count:
        if (text.size() <= kCountDigits && isAsciiDigits(text, 0, text.size()))
            return valueCell(kind, WorkbookCell::Type::Number, text.toDouble());
        break;
    case CellKind::Text:
        break;
    }
    return cell;
}
