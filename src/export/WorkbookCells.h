#pragma once

#include "export/ArchiveExport.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>

#include <optional>

// What a cell of the export grid becomes in the typed workbook, decided by
// what its column's record field holds (CellKind), never guessed from the
// text alone:
// - an empty cell stays empty;
// - a cell that the export's cell rule (export/ExportCellRule.h) keeps as
//   text is text, whatever its column;
// - a date "dd/mm/yyyy" (the slash, or the system's date separator) of a day
//   from 1 January 1900 on becomes a date; any other text stays text,
//   unchanged;
// - a time "h:mm" or "hh:mm" (seconds allowed) becomes a time of day;
// - a fee that reads with the decimal comma becomes a number;
// - a count of digits alone becomes a whole number;
// - everything else is text, identifiers of digits included, and keeps its
//   line breaks (a "\r\n" pair becomes the single "\n" a workbook keeps).
struct WorkbookCell {
    enum class Type { Empty,
                      Text,
                      Number,
                      Date,
                      Time };
    Type type = Type::Empty;
    CellKind kind = CellKind::Text;  // the column's; decides a number's display
    QByteArrayView text;             // for Text, in UTF-8
    double number = 0;               // for Number; for Date and Time the spreadsheet's serial value
    bool multiline = false;          // Text holding a line break
};

// `text` is the cell in UTF-8, trimmed, as ArchiveTable::workbookText gives
// it; a Text cell's bytes lie in `text` or, when they had to change, in
// `buffer`.
WorkbookCell workbookCell(CellKind kind, QByteArrayView text, QByteArray& buffer);

// A day as a spreadsheet counts it: 1 for 1 January 1900, the nonexistent
// 29 February 1900 included as the spreadsheets of the 1900 date system
// count it. Nothing before 1900.
std::optional<double> spreadsheetDay(const QDate& date);
