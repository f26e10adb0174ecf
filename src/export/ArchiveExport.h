#pragma once

#include <QByteArrayView>
#include <QString>

#include <vector>

// The two archives that the export windows show in a grid and write to a
// spreadsheet: which record fields make the columns, their headers and
// widths, and the file each export goes to.

struct ExportColumn {
    QString name;     // the grid column's name, such as "colTipo"
    QString header;   // in the grid and in the spreadsheet's header row
    int width;        // in the grid, in pixels
    bool readOnly;    // the user cannot edit it in the grid
    int exportWidth;  // of the spreadsheet's column
    int field;        // index of the record field the column shows
};

struct ArchiveExport {
    QString fileName;       // the export, in the program folder
    QString worksheetName;  // the spreadsheet's single sheet
    int recordSize;
    // Grid columns 1 to n, in order; column 0 numbers the rows and is not exported.
    std::vector<ExportColumn> columns;
    // A record's field as stored, in windows-1252, not yet trimmed.
    QByteArrayView (*storedText)(QByteArrayView record, int field);
};

// A course's lessons: "Archivio_Lezioni_Corso.xls", the same for every course.
const ArchiveExport& lessonExport();
// The member archive: "Archivio_Iscritti.xls".
const ArchiveExport& memberExport();

// The grid's first column, which numbers the rows.
inline const QString kRowNumberHeader = QStringLiteral("N.");
constexpr int kRowNumberWidth = 60;

// The grid's rows before anything is loaded, and for an empty archive.
constexpr int kEmptyGridRows = 10;
