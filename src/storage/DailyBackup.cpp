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
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <functional>

namespace {

const QString kDayFormat = QStringLiteral("yyyy-MM-dd");
// What an entry that took the day's name is renamed to.
const QString kMovedAsideSuffix = QStringLiteral(".non-copia");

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

enum class CopyResult { Copied, Missing, Unreadable, Failed, Stopped };

// Opens an archive for the copy if it is a regular file. A FIFO or a device
// under an archive's name would block the copy, and quitting with it, so
// the file is opened without waiting and looked at before it is read.
CopyResult openRegularFile(const QString& path, QFile& in)
{
#ifdef Q_OS_WIN
    const QFileInfo info(path);
    if (!info.exists())
        return CopyResult::Missing;
    if (!info.isFile() || !in.open(QIODevice::ReadOnly))
        return CopyResult::Unreadable;
    return CopyResult::Copied;
#else
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return errno == ENOENT ? CopyResult::Missing : CopyResult::Unreadable;
    struct stat status{};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)
        || ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0
        || !in.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return CopyResult::Unreadable;
    }
    return CopyResult::Copied;
#endif
}

CopyResult copyFile(const QString& from, const QString& to, const std::atomic<bool>& stop)
{
    constexpr qint64 ChunkBytes = qint64(1) << 20;
    QFile in;
    if (const CopyResult opened = openRegularFile(from, in); opened != CopyResult::Copied)
        return opened;
    // Saves write a record under the exclusive lock: the copy waits for a save
    // under way, and a save waits for the copy of this one file. One that a
    // kill cut short is finished first, so the copy holds its record whole.
    SharedRecordLock lock(in, from);
    if (!lock.held())
        return CopyResult::Unreadable;
    QFile out(to);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return CopyResult::Failed;
    QByteArray chunk(ChunkBytes, Qt::Uninitialized);
    for (;;) {
        if (stop)
            return CopyResult::Stopped;
        const qint64 n = in.read(chunk.data(), ChunkBytes);
        if (n < 0)
            return CopyResult::Unreadable;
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

// Removes what the backup made, never following a link: a link is removed
// itself, and nothing outside the folder is ever reached through one.
bool removeWithoutFollowingLinks(const QString& path)
{
    const QFileInfo entry(path);
    if (entry.isSymbolicLink() || entry.isJunction() || !entry.isDir())
        return QFile::remove(path);
    QDir folder(path);
    bool removed = true;
    const QFileInfoList inside =
        folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& child : inside)
        removed = removeWithoutFollowingLinks(child.filePath()) && removed;
    return QDir().rmdir(path) && removed;
}

// Only a real folder with a day's name is a day's copy: a file or a link of
// that name was never made by the backup.
bool isOwnFolder(const QFileInfo& entry)
{
    return entry.isDir() && !entry.isSymbolicLink() && !entry.isJunction();
}

// Old day folders are renamed out of the way before they are emptied, so that
// one whose removal fails half-way never passes for a complete copy.
void removeDayFolder(QDir& root, const QString& name)
{
    const QString removed = QLatin1Char('.') + name + QStringLiteral("-removed");
    if (root.rename(name, removed))
        removeWithoutFollowingLinks(root.filePath(removed));
}

void keepNewestDays(const QString& rootPath, const QDate& today)
{
    QDir root(rootPath);
    QStringList days;
    const QFileInfoList entries =
        root.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        if (isDayName(name)) {
            // Today's copy is kept whatever the clock said on other days.
            if (isOwnFolder(entry) && name != today.toString(kDayFormat))
                days.append(name);
            continue;
        }
        // A copy under way today, perhaps by another copy of the program, is left alone.
        const QDate unfinished = dayOfUnfinished(name);
        if (unfinished.isValid() && unfinished < today)
            removeWithoutFollowingLinks(entry.filePath());
    }
    // The day names sort as the days do; today's copy is one of those kept.
    std::sort(days.begin(), days.end(), std::greater<QString>());
    for (qsizetype i = kBackupDaysKept - 1; i < days.size(); ++i)
        removeDayFolder(root, days.at(i));
}

}  // namespace

QString backupFolderFor(const QString& programFolder, const QDate& day)
{
    return backupRoot(programFolder) + day.toString(kDayFormat);
}

bool dailyBackupMade(const QString& programFolder, const QDate& day)
{
    return isOwnFolder(QFileInfo(backupFolderFor(programFolder, day)));
}

BackupOutcome makeDailyBackup(const QString& programFolder, const QStringList& fileNames, const QDate& day,
                              const std::atomic<bool>& stop, QStringList* notCopied)
{
    const QString root = backupRoot(programFolder);
    const QString dayName = day.toString(kDayFormat);
    if (!day.isValid())
        return BackupOutcome::Failed;
    if (dailyBackupMade(programFolder, day))
        return BackupOutcome::AlreadyMade;
    if (!QDir().mkpath(root))
        return BackupOutcome::Failed;
    // Something else under the day's name (a link, a file) would keep the
    // day's copy from its place: a link goes, anything else is moved aside.
    const QFileInfo inTheWay(root + dayName);
    if (inTheWay.exists() || inTheWay.isSymbolicLink()) {
        if (inTheWay.isSymbolicLink() || inTheWay.isJunction()) {
            if (!QFile::remove(inTheWay.filePath()))
                return BackupOutcome::Failed;
        } else if (!QDir(root).rename(dayName, dayName + kMovedAsideSuffix)) {
            return BackupOutcome::Failed;
        }
    }
    // Removed with everything in it on every way out but the last.
    QTemporaryDir unfinished(root + QLatin1Char('.') + dayName + QStringLiteral("-XXXXXX"));
    if (!unfinished.isValid())
        return BackupOutcome::Failed;
    int copied = 0;
    for (const QString& name : fileNames) {
        // The names are those of the folder's own files: a course made before
        // names were held to the plain-name rule is copied all the same.
        if (!staysInItsFolder(name))
            return BackupOutcome::Failed;
        switch (copyFile(programFolder + name, unfinished.filePath(name), stop)) {
        case CopyResult::Copied:
            ++copied;
            break;
        case CopyResult::Missing:
            break;
        case CopyResult::Unreadable:
            // What can be read is still copied; the desk hears of the rest.
            if (notCopied)
                notCopied->append(name);
            break;
        case CopyResult::Failed:
            return BackupOutcome::Failed;
        case CopyResult::Stopped:
            return BackupOutcome::Stopped;
        }
    }
    if (copied == 0)
        return BackupOutcome::NothingToCopy;
    if (!syncFolderToDisk(unfinished.path()))
        return BackupOutcome::Failed;
    if (stop)
        return BackupOutcome::Stopped;
    // The rename never replaces a day's folder that another copy of the program made meanwhile.
    if (!QDir(root).rename(QFileInfo(unfinished.path()).fileName(), dayName))
        return QFileInfo::exists(root + dayName) ? BackupOutcome::AlreadyMade : BackupOutcome::Failed;
    unfinished.setAutoRemove(false);
    syncFolderToDisk(root);
    keepNewestDays(root, day);
    return BackupOutcome::Made;
}
