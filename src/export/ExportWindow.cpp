#include "export/ExportWindow.h"

#include "export/ArchiveTableModel.h"
#include "export/SpreadsheetWriter.h"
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
const QString kOpenExportQuestion = QStringLiteral(
    "Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?");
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
        const QString path = programFolder() + model.archive().fileName;
        if (!exportSpreadsheet(path, model.archive(), model.table(), nullptr)) {
            showPlainMessage(kExportFailedMessage);
            return;
        }
        if (askConfirmation(kOpenExportQuestion))
            TMisc::Open(QLatin1Char('"') + QDir::toNativeSeparators(path) + QLatin1Char('"'));
    } catch (const std::exception&) {
        // Out of memory on a huge archive, for one: the window stays usable.
        showPlainMessage(kExportFailedMessage);
    }
}
