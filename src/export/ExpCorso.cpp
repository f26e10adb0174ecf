#include "export/ExpCorso.h"

#include "export/ArchiveExport.h"
#include "storage/Text.h"

TfrmExpCorso::TfrmExpCorso(QWidget* parent) : TExportWindow({lessonExport(), HelpPage::LessonExport}, parent)
{
}

void TfrmExpCorso::setCourseFile(const QString& path)
{
    setArchiveFile(trimBlanks(path));
}
