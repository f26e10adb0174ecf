#include "storage/WholeFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {
// A temporary file older than this was left by a write that never finished
// (the program was killed): a write under way takes far less.
constexpr qint64 kStaleAfterSeconds = 60;

// Removes what killed writes of `path` left beside it: the temporary files
// of the write-then-replace, "<name>.XXXXXX". A link of that name is removed
// itself, never what it points at.
void removeStaleTemporaries(const QString& path)
{
    const QFileInfo target(path);
    const QRegularExpression temporary(QLatin1Char('^') + QRegularExpression::escape(target.fileName())
                                       + QStringLiteral("\\.[A-Za-z0-9]{6}$"));
    const QDateTime staleBefore = QDateTime::currentDateTimeUtc().addSecs(-kStaleAfterSeconds);
    // The name filter keeps a folder of many files (the photos) from being
    // looked at file by file on every write; the pattern decides.
    const QFileInfoList siblings = target.dir().entryInfoList(
        {target.fileName() + QStringLiteral(".*")}, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& sibling : siblings) {
        if (temporary.match(sibling.fileName()).hasMatch() && sibling.lastModified().toUTC() < staleBefore)
            QFile::remove(sibling.filePath());
    }
}

bool failed(QString* error, const QString& step, const QFileDevice& file)
{
    if (error)
        *error = step + QStringLiteral(" ") + file.fileName() + QStringLiteral(": ") + file.errorString();
    return false;
}
}

bool syncToDisk(QFileDevice& file)
{
    if (!file.flush())
        return false;
#ifdef Q_OS_WIN
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()));
    return handle != INVALID_HANDLE_VALUE && FlushFileBuffers(handle);
#else
    int rc;
    do
        rc = ::fsync(file.handle());
    while (rc != 0 && errno == EINTR);
    return rc == 0;
#endif
}

bool syncFolderToDisk(const QString& path)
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

bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* error)
{
    return writeWholeFile(
        path, [&bytes](QIODevice& out) { return out.write(bytes) == bytes.size(); }, error);
}

bool writeWholeFile(const QString& path, const ContentWriter& writeContent, QString* error)
{
    // Never QSaveFile's direct-write fallback: writing in place is what this
    // function exists to avoid. Without a commit the temporary file is
    // removed when `file` goes.
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return failed(error, QStringLiteral("Cannot create"), file);
    // A write into the device's buffer can succeed while the bytes never reach
    // the file; QSaveFile remembers the first failure, which is checked too.
    if (!writeContent(file) || file.error() != QFileDevice::NoError)
        return failed(error, QStringLiteral("Cannot write"), file);
    // commit() flushes too, but in this Qt version it renames the file even
    // when that last flush failed: the flush and the sync are done, and
    // checked, before it.
    if (!syncToDisk(file) || file.error() != QFileDevice::NoError)
        return failed(error, QStringLiteral("Cannot flush"), file);
    if (!file.commit())
        return failed(error, QStringLiteral("Cannot replace"), file);
    removeStaleTemporaries(path);
    return true;
}
