#pragma once

#include "export/ArchiveExport.h"
#include "export/ArchiveTable.h"

#include <QString>

class QIODevice;

// The export format: an HTML table with the spreadsheet extensions of Office,
// in windows-1252, all on one line, that spreadsheet programs open as a
// worksheet: the sheet's name, a header row with the export widths, then
// every row of the table, empty rows included. Cell texts are HTML-escaped;
// a cell that the export's cell rule (export/ExportCellRule.h) keeps as
// text is marked as a text cell.

// Writes the whole file to `out`, one row at a time. False when a write fails,
// and, with nothing written, for the table of an archive too large for the
// grid: its export would leave records out.
bool writeSpreadsheet(QIODevice& out, const ArchiveExport& archive, const ArchiveTable& table);

// Writes the export to `path`, replacing an earlier one only once it is
// complete; false, with the reason in `error`, when it could not be written
// (an archive too large for the grid is not written at all).
bool exportSpreadsheet(const QString& path, const ArchiveExport& archive, const ArchiveTable& table,
                       QString* error);
