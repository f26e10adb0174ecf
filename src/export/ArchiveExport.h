#pragma once

#include <QByteArrayView>
#include <QString>

#include <vector>

// The two archives that the export windows show in a grid and write to a
// spreadsheet: which record fields make the columns, their headers and
// widths, what kind of value each field holds, and the files each export
// goes to.

// What a column's record field holds, which decides the type of its cells in
// the workbook (export/WorkbookCells.h); the HTML table writes every kind the
// same way.
enum class CellKind {
    Text,   // any text, identifiers made of digits included (postcode, card, phones, tax code)
    Date,   // a date "dd/mm/yyyy"
    Time,   // a time of day "hh:mm"
    Fee,    // an amount with the decimal comma
    Count,  // a whole number of people
};

struct ExportColumn {
    QString name;     // the grid column's name, such as "colTipo"
    QString header;   // in the grid and in the spreadsheet's header row
    int width;        // in the grid, in pixels
    bool readOnly;    // the user cannot edit it in the grid
    int exportWidth;  // of the spreadsheet's column
    int field;        // index of the record field the column shows
    CellKind kind;    // what the field holds
};

struct ArchiveExport {
    QString fileName;         // the export (the HTML table), in the program folder
    QString workbookFileName;  // the typed workbook written beside it
    QString worksheetName;  // the spreadsheet's single sheet
    int recordSize;
    // Grid columns 1 to n, in order; column 0 numbers the rows and is not exported.
    std::vector<ExportColumn> columns;
    // A record's field as stored, in windows-1252, not yet trimmed.
    QByteArrayView (*storedText)(QByteArrayView record, int field);
};

// A course's lessons: "Archivio_Lezioni_Corso.xls" and ".xlsx", the same for
// every course.
const ArchiveExport& lessonExport();
// The member archive: "Archivio_Iscritti.xls" and ".xlsx".
const ArchiveExport& memberExport();

// The grid's first column, which numbers the rows.
inline const QString kRowNumberHeader = QStringLiteral("N.");
constexpr int kRowNumberWidth = 60;

// The grid's rows before anything is loaded, and for an empty archive.
constexpr int kEmptyGridRows = 10;
