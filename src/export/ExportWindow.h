#pragma once

#include <QString>

#include <vector>

class ArchiveTableModel;
class QLabel;
class QTableView;
class QWidget;

// What the two export windows share: the grid, the status line and the export.

// Lays the grid out for its model: the column headers and widths, rows 21
// pixels high with alternating backgrounds, no row header (column 0 numbers
// the rows).
void prepareExportGrid(QTableView* grid, ArchiveTableModel* model);

// The status-line hints of the window's three commands; pointing at any of
// the `backgrounds` empties the line.
void installExportHints(QLabel* panInfo, QWidget* cmdEsporta, QWidget* cmdGuida, QWidget* cmdEsci,
                        const std::vector<QWidget*>& backgrounds);

// The export command: asks first, writes the grid as it stands (an edit in
// progress included) to the archive's export file in the program folder, then
// offers to open it. A failure shows the plain failure message and leaves an
// earlier export as it was.
void exportGrid(QTableView* grid, const ArchiveTableModel& model);

inline const QString kExportQuestion = QStringLiteral(
    "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di schede "
    "presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?");
inline const QString kOpenExportQuestion = QStringLiteral(
    "Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?");
// The "\n\r" pairs are how the message has always been written; keep them.
inline const QString kExportFailedMessage = QStringLiteral(
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
    "Accertarsi che il file di Excel non sia già aperto.");
