#pragma once

#include "export/ArchiveTableModel.h"
#include "shell/Commands.h"
#include "shell/Guida.h"
#include "shell/Screens.h"

#include <QDialog>
#include <QShowEvent>
#include <QString>

#include <vector>

class QLabel;
class QTableView;
class QWidget;

// The export window and what it is made of: the grid, the status line and the
// export.

// Lays the grid out for its model: the column headers and widths, rows 21
// pixels high with alternating backgrounds, no row header (column 0 numbers
// the rows).
void prepareExportGrid(QTableView* grid, ArchiveTableModel* model);

// The status-line hints of the window's three commands; pointing at any of
// the `backgrounds` empties the line.
void installExportHints(QLabel* panInfo, QWidget* cmdEsporta, QWidget* cmdGuida, QWidget* cmdEsci,
                        const std::vector<QWidget*>& backgrounds);

// The export command: asks first, writes the grid as it stands (an edit in
// progress included) to the archive's export file in the program folder and
// to the typed workbook beside it, then, naming both, offers to open the
// first. A failure shows the plain failure message and leaves the earlier
// file it was writing as it was.
void exportGrid(QTableView* grid, const ArchiveTableModel& model);

// What tells one export window from another: the archive it shows and
// exports, and the page of the help it opens.
struct ExportWindowDescription {
    const ArchiveExport& archive;
    HelpPage help;
};

// An export window: an archive in a grid, exported to a spreadsheet file in
// the program folder. `Form` is the window's own layout (panContainer,
// shpSfondo, shpInfo, grdRecords, panInfo and the three commands).
template <typename Form>
class TExportWindow : public QDialog, protected Form {
public:
    void FormShow() { m_records->setTable(loadArchiveTable(m_archiveFile, m_records->archive())); }
    void cmdEsportaClick() { exportGrid(this->grdRecords, *m_records); }
    void cmdGuidaClick() { showHelpPage(this, m_help); }
    void cmdEsciClick() { reject(); }

    ArchiveTableModel* records() const { return m_records; }

protected:
    TExportWindow(const ExportWindowDescription& description, QWidget* parent)
        : QDialog(parent, windowFlagsFor(WindowStyle::Fixed)),
          m_help(description.help),
          m_records(new ArchiveTableModel(description.archive, this))
    {
        this->setupUi(this);
        prepareWindow(this, WindowStyle::Fixed);
        prepareExportGrid(this->grdRecords, m_records);
        installExportHints(this->panInfo, this->cmdEsporta, this->cmdGuida, this->cmdEsci,
                           {this, this->panContainer, this->shpSfondo, this->grdRecords->viewport(), this->shpInfo});
        connectCommands(this, {
            {this->cmdEsporta, &TExportWindow::cmdEsportaClick},
            {this->cmdGuida, &TExportWindow::cmdGuidaClick},
            {this->cmdEsci, &TExportWindow::cmdEsciClick},
        });
    }

    // The archive file to show; set by the caller before showing.
    void setArchiveFile(const QString& path) { m_archiveFile = path; }

    void showEvent(QShowEvent* event) override
    {
        QDialog::showEvent(event);
        if (!event->spontaneous())
            FormShow();
    }

private:
    HelpPage m_help;
    QString m_archiveFile;
    ArchiveTableModel* m_records;
};
