#include "export/ExpTiratori.h"

#include "export/ArchiveExport.h"
#include "export/ArchiveTable.h"
#include "export/ArchiveTableModel.h"
#include "export/ExportWindow.h"
#include "shell/Commands.h"
#include "shell/Guida.h"
#include "shell/Screens.h"

#include <QShowEvent>

TfrmExpTiratori::TfrmExpTiratori(QWidget* parent) : QDialog(parent, windowFlagsFor(WindowStyle::Fixed)), m_records(new ArchiveTableModel(memberExport(), this))
{
    setupUi(this);
    prepareWindow(this, WindowStyle::Fixed);
    prepareExportGrid(grdRecords, m_records);
    installExportHints(panInfo, cmdEsporta, cmdGuida, cmdEsci, {this, panContainer, shpSfondo, grdRecords->viewport(), shpInfo});
    connectCommands(this, {
        {cmdEsporta, &TfrmExpTiratori::cmdEsportaClick},
        {cmdGuida, &TfrmExpTiratori::cmdGuidaClick},
        {cmdEsci, &TfrmExpTiratori::cmdEsciClick},
    });
}

void TfrmExpTiratori::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TfrmExpTiratori::FormShow()
{
    m_records->setTable(loadArchiveTable(m_archiveFile, memberExport()));
}

void TfrmExpTiratori::cmdEsportaClick()
{
    exportGrid(grdRecords, *m_records);
}

void TfrmExpTiratori::cmdGuidaClick()
{
    showHelpPage(this, HelpPage::MemberExport);
}

void TfrmExpTiratori::cmdEsciClick()
{
    reject();
}
