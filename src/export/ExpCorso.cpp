#include "export/ExpCorso.h"

#include "export/ArchiveExport.h"
#include "export/ArchiveTable.h"
#include "export/ArchiveTableModel.h"
#include "export/ExportWindow.h"
#include "shell/Commands.h"
#include "shell/Guida.h"
#include "shell/Screens.h"
#include "storage/Text.h"

#include <QShowEvent>

TfrmExpCorso::TfrmExpCorso(QWidget* parent) : QDialog(parent, windowFlagsFor(WindowStyle::Fixed)), m_records(new ArchiveTableModel(lessonExport(), this))
{
    setupUi(this);
    prepareWindow(this, WindowStyle::Fixed);
    prepareExportGrid(grdRecords, m_records);
    installExportHints(panInfo, cmdEsporta, cmdGuida, cmdEsci, {this, panContainer, shpSfondo, grdRecords->viewport(), shpInfo});
    connectCommands(this, {
        {cmdEsporta, &TfrmExpCorso::cmdEsportaClick},
        {cmdGuida, &TfrmExpCorso::cmdGuidaClick},
        {cmdEsci, &TfrmExpCorso::cmdEsciClick},
    });
}

void TfrmExpCorso::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TfrmExpCorso::FormShow()
{
    m_records->setTable(loadArchiveTable(trimBlanks(m_courseFile), lessonExport()));
}

void TfrmExpCorso::cmdEsportaClick()
{
    exportGrid(grdRecords, *m_records);
}

void TfrmExpCorso::cmdGuidaClick()
{
    showHelpPage(this, HelpPage::LessonExport);
}

void TfrmExpCorso::cmdEsciClick()
{
    reject();
}
