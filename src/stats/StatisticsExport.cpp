#include "stats/StatisticsExport.h"

#include "export/ArchiveExport.h"
#include "export/ArchiveTable.h"
#include "export/SpreadsheetWriter.h"

bool exportTextTable(const QString& path, const TextTable& table, QString* error)
{
    // The writer takes its columns from an archive description and its cells
    // from a table; here every cell is given as text, none read from records.
    ArchiveExport sheet{QString(), QString(), table.title, 0, {}, nullptr};
    for (qsizetype c = 0; c < table.headers.size(); ++c) {
        const QString& header = table.headers[c];
        const int width = isCountColumn(header) ? 70 : 160;
        sheet.columns.push_back({QString(), header, width, true, width, int(c), CellKind::Text});
    }
    const int columns = int(table.headers.size());
    ArchiveTable cells(columns, int(table.rows.size()));
    for (int row = 0; row < int(table.rows.size()); ++row) {
        for (int column = 0; column < columns && column < table.rows[row].size(); ++column)
            cells.setText(row, column, table.rows[row][column]);
    }
    return exportSpreadsheet(path, sheet, cells, error);
}
