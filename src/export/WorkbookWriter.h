#pragma once

#include "export/ArchiveExport.h"
#include "export/ArchiveTable.h"

#include <QString>

// The typed workbook written beside the HTML table: an Office Open XML
// workbook (.xlsx) made by libxlsxwriter from the same grid, the user's edits
// included, with one sheet named as the export names it: the header row bold
// and frozen, an autofilter over the header and every row, the export's
// column widths (in pixels), then every row of the table, empty rows
// included. Each cell has the type its column's field decides
// (export/WorkbookCells.h): texts as text cells, in Unicode, line breaks
// kept and wrapped; dates shown "dd/mm/yyyy"; times "hh:mm"; the fee with two
// decimals; counts as whole numbers.
//
// The library keeps only the row being written in memory (its constant-memory
// mode), with the rest in temporary files, so an archive of any size costs
// little beyond the grid itself.

// The most rows a worksheet holds, the header included.
inline constexpr int kWorkbookMaxRows = 1048576;

// Writes the workbook to `path`, replacing an earlier one only once it is
// complete (storage/WholeFile.h); false, with the reason in `error`, when it
// could not be written. An archive too large for the grid, or with more rows
// than a worksheet holds, is not written at all.
bool exportWorkbook(const QString& path, const ArchiveExport& archive, const ArchiveTable& table,
                    QString* error);
