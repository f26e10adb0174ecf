#include "storage/DailyBackup.h"

#include "storage/FileNames.h"
#include "storage/RecordFile.h"
#include "storage/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#ifndef Q_OS_WIN
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <functional>

namespace {

const QString kDayFormat = QStringLiteral("yyyy-MM-dd");

QString backupRoot(const QString& programFolder)
{
    return programFolder + QStringLiteral("Backup/");
}

bool isDayName(const QString& name)
{
    const QDate day = QDate::fromString(name, kDayFormat);
    return day.isValid() && day.toString(kDayFormat) == name;
}

// A hidden folder of a copy under way (".<day>-XXXXXX") or of an old day being
// removed (".<day>-removed"); nothing else of the backup folder is touched.
QDate dayOfUnfinished(const QString& name)
{
    if (!name.startsWith(QLatin1Char('.')) || name.size() < 12 || name.at(11) != QLatin1Char('-'))
        return QDate();
    const QString day = name.mid(1, 10);
    return isDayName(day) ? QDate::fromString(day, kDayFormat) : QDate();
}

// A folder's entries reach the disk with the folder itself; Windows has no
// such step and keeps them with the files.
bool flushFolderToDisk(const QString& path)
{
#ifdef Q_OS_WIN
    Q_UNUSED(path);
    return true;
#else
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    int rc;
    do
        rc = ::fsync(fd);
    while (rc != 0 && errno == EINTR);
    ::close(fd);
    return rc == 0;
#endif
}

enum class CopyResult { Copied, Missing, Failed, Stopped };

CopyResult copyFile(const QString& from, const QString& to, const std::atomic<bool>& stop)
{
    constexpr qint64 ChunkBytes = qint64(1) << 20;
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        return QFileInfo::exists(from) ? CopyResult::Failed : CopyResult::Missing;
    // Saves write a record under the exclusive lock: the copy waits for a save
    // under way, and a save waits for the copy of this one file. One that a
    // kill cut short is finished first, so the copy holds its record whole.
    SharedRecordLock lock(in, from);
    if (!lock.held())
        return CopyResult::Failed;
    QFile out(to);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return CopyResult::Failed;
    QByteArray chunk(ChunkBytes, Qt::Uninitialized);
    for (;;) {
        if (stop)
            return CopyResult::Stopped;
        const qint64 n = in.read(chunk.data(), ChunkBytes);
        if (n < 0)
            return CopyResult::Failed;
        if (n == 0)
            break;
        if (out.write(chunk.constData(), n) != n)
            return CopyResult::Failed;
    }
    if (!syncToDisk(out))
        return CopyResult::Failed;
    out.close();
    return out.error() == QFileDevice::NoError ? CopyResult::Copied : CopyResult::Failed;
}

// Old day folders are renamed out of the way before they are emptied, so that
// one whose removal fails half-way never passes for a complete copy.
void removeDayFolder(QDir& root, const QString& name)
{
    const QString removed = QLatin1Char('.') + name + QStringLiteral("-removed");
    if (root.rename(name, removed))
        QDir(root.filePath(removed)).removeRecursively();
}

void keepNewestDays(const QString& rootPath, const QDate& today)
{
    QDir root(rootPath);
    QStringList days;
    const QStringList entries = root.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& name : entries) {
        if (isDayName(name)) {
            days.append(name);
            continue;
        }
        // A copy under way today, perhaps by another copy of the program, is left alone.
        const QDate unfinished = dayOfUnfinished(name);
        if (unfinished.isValid() && unfinished < today)
            QDir(root.filePath(name)).removeRecursively();
    }
    // The day names sort as the days do.
    std::sort(days.begin(), days.end(), std::greater<QString>());
    for (qsizetype i = kBackupDaysKept; i < days.size(); ++i)
        removeDayFolder(root, days.at(i));
}

}  // namespace

QString backupFolderFor(const QString& programFolder, const QDate& day)
{
    return backupRoot(programFolder) + day.toString(kDayFormat);
}

BackupOutcome makeDailyBackup(const QString& programFolder, const QStringList& fileNames, const QDate& day,
                              const std::atomic<bool>& stop)
{
    const QString root = backupRoot(programFolder);
    const QString dayName = day.toString(kDayFormat);
    if (!day.isValid())
        return BackupOutcome::Failed;
    if (QFileInfo::exists(root + dayName))
        return BackupOutcome::AlreadyMade;
    if (!QDir().mkpath(root))
        return BackupOutcome::Failed;
    // Removed with everything in it on every way out but the last.
    QTemporaryDir unfinished(root + QLatin1Char('.') + dayName + QStringLiteral("-XXXXXX"));
    if (!unfinished.isValid())
        return BackupOutcome::Failed;
    int copied = 0;
    for (const QString& name : fileNames) {
        if (!isPlainFileName(name))
            return BackupOutcome::Failed;
        switch (copyFile(programFolder + name, unfinished.filePath(name), stop)) {
        case CopyResult::Copied:
            ++copied;
            break;
        case CopyResult::Missing:
            break;
        case CopyResult::Failed:
            return BackupOutcome::Failed;
        case CopyResult::Stopped:
            return BackupOutcome::Stopped;
        }
    }
    if (copied == 0)
        return BackupOutcome::NothingToCopy;
    if (!flushFolderToDisk(unfinished.path()))
        return BackupOutcome::Failed;
    if (stop)
        return BackupOutcome::Stopped;
    // The rename never replaces a day's folder that another copy of the program made meanwhile.
    if (!QDir(root).rename(QFileInfo(unfinished.path()).fileName(), dayName))
        return QFileInfo::exists(root + dayName) ? BackupOutcome::AlreadyMade : BackupOutcome::Failed;
    unfinished.setAutoRemove(false);
    flushFolderToDisk(root);
    keepNewestDays(root, day);
    return BackupOutcome::Made;
}
