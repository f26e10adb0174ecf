#include "storage/RecordFile.h"

#include "storage/FileLock.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <cerrno>
#include <unistd.h>
#endif

#include <algorithm>
#include <string>

QString archiveAccessMessage()
{
    // The "\n\r" pairs are how the message has always been written; keep them.
    return QStringLiteral(
        "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
        "Accertarsi di possedere i privilegi di scrittura nella cartella di "
        "installazione del programma.");
}

namespace {

[[noreturn]] void fail(const QFile& file, const char* step)
{
    throw RecordFileError(std::string(step) + " " + file.fileName().toStdString() + ": "
        + file.errorString().toStdString());
}

// Saves write under the exclusive lock: a read under the shared one never
// sees a record half rewritten by another copy of the program.
class SharedLock {
public:
    explicit SharedLock(QFile& file)
        : m_lock(file, FileLock::Shared)
    {
        if (!m_lock.held())
            throw RecordFileError("Cannot lock " + file.fileName().toStdString());
    }

private:
    FileLock m_lock;
};

bool syncToDisk(QFile& file)
{
    if (!file.flush())
        return false;
#ifdef Q_OS_WIN
    return FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(file.handle())));
#else
    int rc;
    do
        rc = ::fsync(file.handle());
    while (rc != 0 && errno == EINTR);
    return rc == 0;
#endif
}

}  // namespace

RecordFile::RecordFile(const QString& path, int recordSize)
    : m_file(path)
    , m_recordSize(recordSize)
{
    Q_ASSERT(recordSize > 0);
}

RecordFile::~RecordFile()
{
    close();
}

void RecordFile::open()
{
    if (m_file.isOpen())
        return;
    // ReadWrite creates a missing file and never truncates an existing one.
    // Unbuffered: every read goes to the file, so records another copy of the
    // program appended a moment ago are seen, not a stale buffer.
    if (!m_file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        fail(m_file, "Cannot open");
}

qint64 RecordFile::count()
{
    requireOpen();
    return m_file.size() / m_recordSize;
}

QByteArray RecordFile::read(qint64 k)
{
    requireOpen();
    if (k < 1)
        throw RecordFileError("Record number " + std::to_string(k) + " out of range");
    seekRecord(k);
    QByteArray record;
    {
        const SharedLock lock(m_file);
        record = m_file.read(m_recordSize);
    }
    if (record.size() != m_recordSize)
        throw RecordFileError("Record " + std::to_string(k) + " missing or incomplete in "
            + m_file.fileName().toStdString());
    return record;
}

void RecordFile::write(qint64 k, const QByteArray& record)
{
    requireOpen();
    checkRecordSize(record);
    const qint64 size = m_recordSize;
    writeLocked(
        [&](qint64 fileSize) {
            // Only an existing record is written over: a larger k would leave a
            // gap, or a half record, in front of it.
            if (k < 1 || k > fileSize / size)
                throw RecordFileError("Record number " + std::to_string(k) + " out of range");
            return (k - 1) * size;
        },
        record);
}

qint64 RecordFile::append(const QByteArray& record)
{
    requireOpen();
    checkRecordSize(record);
    const qint64 size = m_recordSize;
    // A half record at the end (an interrupted write) is overwritten.
    const qint64 offset = writeLocked([&](qint64 fileSize) { return fileSize / size * size; }, record);
    return offset / size + 1;
}

void RecordFile::scan(const std::function<bool(qint64, const QByteArray&)>& visit)
{
    scanInPlace([&](qint64 k, QByteArrayView record) { return visit(k, record.toByteArray()); });
}

void RecordFile::scanInPlace(const std::function<bool(qint64, QByteArrayView)>& visit)
{
    // About a megabyte of whole records per read: few system calls, and a
    // buffer that does not grow with the file.
    constexpr qint64 BlockBytes = 1 << 20;
    const qint64 c = count();
    const qint64 perBlock = std::max<qint64>(1, BlockBytes / m_recordSize);
    QByteArray block(qsizetype(perBlock) * m_recordSize, Qt::Uninitialized);
    seekRecord(1);
    for (qint64 first = 1; first <= c; first += perBlock) {
        const qint64 records = std::min(perBlock, c - first + 1);
        const qint64 wanted = records * m_recordSize;
        qint64 got = 0;
        {
            // Each block is read whole under the lock; the visits run without it.
            const SharedLock lock(m_file);
            while (got < wanted) {
                const qint64 n = m_file.read(block.data() + got, wanted - got);
                if (n <= 0)
                    throw RecordFileError("Record " + std::to_string(first + got / m_recordSize)
                        + " missing or incomplete in " + m_file.fileName().toStdString());
                got += n;
            }
        }
        for (qint64 i = 0; i < records; ++i) {
            if (!visit(first + i, QByteArrayView(block).sliced(qsizetype(i) * m_recordSize, m_recordSize)))
                return;
        }
    }
}

qint64 RecordFile::position() const
{
    return m_file.isOpen() ? m_file.pos() / m_recordSize : 0;
}

void RecordFile::close()
{
    m_file.close();
}

void RecordFile::requireOpen() const
{
    if (!m_file.isOpen())
        throw RecordFileError("Record file " + m_file.fileName().toStdString() + " is not open");
}

void RecordFile::checkRecordSize(const QByteArray& record) const
{
    // A record of the wrong size would shift every record after it.
    if (record.size() != m_recordSize)
        throw RecordFileError("Record of " + std::to_string(record.size()) + " bytes, "
            + std::to_string(m_recordSize) + " expected");
}

void RecordFile::seekRecord(qint64 k)
{
    if (!m_file.seek((k - 1) * m_recordSize))
        fail(m_file, "Cannot seek in");
}

qint64 RecordFile::writeLocked(
    const std::function<qint64(qint64 size)>& offsetFor, const QByteArray& record)
{
    // Two copies of the program appending at once each get their own record number.
    FileLock lock(m_file, FileLock::Exclusive);
    if (!lock.held())
        throw RecordFileError("Cannot lock " + m_file.fileName().toStdString());
    const qint64 sizeBefore = m_file.size();
    const qint64 offset = offsetFor(sizeBefore);
    // A record that would grow the file and fails on the way (a full disk)
    // is cut off again: the file keeps its whole records and nothing more.
    const auto failAndCut = [&](const char* step) {
        const RecordFileError error(std::string(step) + " " + m_file.fileName().toStdString() + ": "
            + m_file.errorString().toStdString());
        if (offset + record.size() > sizeBefore)
            m_file.resize(offset);
        throw error;
    };
    if (!m_file.seek(offset))
        fail(m_file, "Cannot seek in");
    if (m_file.write(record) != record.size())
        failAndCut("Cannot write to");
    if (!syncToDisk(m_file))
        failAndCut("Cannot flush");
    return offset;
}
