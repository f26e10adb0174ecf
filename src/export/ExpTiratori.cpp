#include "export/ExpTiratori.h"

#include "export/ArchiveExport.h"

TfrmExpTiratori::TfrmExpTiratori(QWidget* parent) : TExportWindow({memberExport(), HelpPage::MemberExport}, parent)
{
}
