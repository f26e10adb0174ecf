#include "export/ExportWindow.h"

#include "export/ArchiveTableModel.h"
#include "export/SpreadsheetWriter.h"
#include "export/WorkbookWriter.h"
#include "shell/Messages.h"
#include "shell/Misc.h"
#include "shell/StatusHints.h"
#include "storage/ProgramFolder.h"

#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>

#include <exception>

namespace {
constexpr int kRowHeight = 21;

const QString kExportQuestion = QStringLiteral(
    "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di schede "
    "presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?");
// Names the two files written; the question opens the first, as always.
QString openExportQuestion(const ArchiveExport& archive)
{
    return QStringLiteral("Le schede in archivio sono state esportate con successo nei file ") + archive.fileName
           + QStringLiteral(" e ") + archive.workbookFileName
           + QStringLiteral(".\r\n\r\nSi vuole aprire il file di Excel?");
}
// The "\n\r" pairs are how the message has always been written; keep them.
const QString kExportFailedMessage = QStringLiteral(
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
    "Accertarsi che il file di Excel non sia già aperto.");

// Ends an edit in progress in the grid, keeping what was typed: the view
// commits an open editor whenever the current cell changes, whether or not
// its window has the focus.
void commitGridEdit(QTableView* grid)
{
    QItemSelectionModel* selection = grid->selectionModel();
    const QModelIndex current = selection->currentIndex();
    selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    selection->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
}
}

void prepareExportGrid(QTableView* grid, ArchiveTableModel* model)
{
    grid->setModel(model);
    grid->setAlternatingRowColors(true);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setDefaultSectionSize(kRowHeight);
    for (int column = 0; column < model->columnCount(); ++column)
        grid->setColumnWidth(column, model->columnWidth(column));
}

void installExportHints(QLabel* panInfo, QWidget* cmdEsporta, QWidget* cmdGuida, QWidget* cmdEsci,
                        const std::vector<QWidget*>& backgrounds)
{
    installStatusHints(panInfo,
                       {
                           {cmdEsporta, QStringLiteral("Esporta l'archivio in formato Microsoft Excel.")},
                           {cmdGuida, QStringLiteral("Visualizza la pagina della guida sensibile al contesto.")},
                           {cmdEsci, QStringLiteral("Esci da questo ambiente di lavoro.")},
                       },
                       backgrounds);
}

void exportGrid(QTableView* grid, const ArchiveTableModel& model)
{
    commitGridEdit(grid);
    try {
        if (!askConfirmation(kExportQuestion))
            return;
        const ArchiveExport& archive = model.archive();
        const QString path = programFolder() + archive.fileName;
        // The HTML table first, then the typed workbook beside it; each
        // replaces its earlier file only once complete.
        if (!exportSpreadsheet(path, archive, model.table(), nullptr)
            || !exportWorkbook(programFolder() + archive.workbookFileName, archive, model.table(), nullptr)) {
            showPlainMessage(kExportFailedMessage);
            return;
        }
        if (askConfirmation(openExportQuestion(archive)))
            TMisc::Open(QLatin1Char('"') + QDir::toNativeSeparators(path) + QLatin1Char('"'));
    } catch (const std::exception&) {
        // Out of memory on a huge archive, for one: the window stays usable.
        showPlainMessage(kExportFailedMessage);
    }
}
