/*
 * Gives the program folder, either the executable's or one a test set, always ending in '/'. Also
 * tells whether files can be made there, using a probe file or a check a test set.
 */
#include "storage/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryFile>

namespace {
QString& overriddenFolder()
{
    static QString folder;
    return folder;
}

FolderWritableCheck& writableCheck()
{
    static FolderWritableCheck check;
    return check;
}

bool canMakeFileIn(const QString& folder)
{
    // Removed again when it goes out of scope.
    QTemporaryFile probe(folder + QStringLiteral(".zefirano-scrittura-XXXXXX"));
    // Opening creates the probe file in the folder; whether that succeeds is the answer.
    return probe.open();
}

QString withTrailingSeparator(const QString& folder)
{
    // Native separators become '/' and one is added at the end if missing, so on Windows "C:\App"
    // becomes "C:/App/".
    QString path = QDir::fromNativeSeparators(folder);
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}
}

QString programFolder()
{
    if (!overriddenFolder().isEmpty())
        return overriddenFolder();
    return withTrailingSeparator(QCoreApplication::applicationDirPath());
}

void setProgramFolder(const QString& folder)
{
    overriddenFolder() = folder.isEmpty() ? QString() : withTrailingSeparator(folder);
}

bool programFolderWritable()
{
    const QString folder = programFolder();
    return writableCheck() ? writableCheck()(folder) : canMakeFileIn(folder);
}

void setFolderWritableCheck(FolderWritableCheck check)
{
    writableCheck() = std::move(check);
}
