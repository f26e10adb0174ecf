#include "storage/RecordFile.h"

#include "storage/FileLock.h"
#include "storage/RewriteJournal.h"
#include "storage/WholeFile.h"

#include <QFileInfo>
#include <QtGlobal>

#include <algorithm>
#include <optional>
#include <string>

namespace {

[[noreturn]] void fail(const QFileDevice& file, const char* step)
{
    throw RecordFileError(std::string(step) + " " + file.fileName().toStdString() + ": "
        + file.errorString().toStdString());
}

// Puts the journal of a rewrite on the disk, its folder entry included, so
// that it is there for whoever comes next before the record is touched.
void writeJournal(const QString& journalPath, qint64 offset, const QByteArray& record)
{
    QFile journal(journalPath);
    // NewOnly: any journal was replayed and removed under this same lock, so
    // whatever stands at its name now is not ours, and is never written through.
    if (!journal.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        fail(journal, "Cannot create");
    const QByteArray bytes = encodeRewriteJournal(offset, record);
    if (journal.write(bytes) != bytes.size() || !syncToDisk(journal)) {
        const RecordFileError error("Cannot write " + journalPath.toStdString() + ": "
            + journal.errorString().toStdString());
        journal.close();
        // Cut short it would be dropped all the same; the record is untouched.
        QFile::remove(journalPath);
        throw error;
    }
    journal.close();
    if (!syncFolderToDisk(QFileInfo(journalPath).absolutePath()))
        throw RecordFileError("Cannot flush the folder of " + journalPath.toStdString());
}

// Only a plain file is a journal: anything else of that name is passed
// over, never opened (a pipe would block the reader for good).
bool journalLeftAt(const QString& journalPath)
{
    return QFileInfo(journalPath).isFile();
}

void removeJournal(const QString& journalPath)
{
    QFile journal(journalPath);
    if (!journal.remove())
        fail(journal, "Cannot remove");
}

// With `file` (the record file at `path`, open for writing) under the
// exclusive lock: writes the record of a journal that a copy of the program
// left behind, killed in the middle of its rewrite, and removes the journal.
// A journal that does not read whole was left before its rewrite began, and
// is only removed.
void replayJournal(QFileDevice& file, const QString& path)
{
    const QString journalPath = rewriteJournalPath(path);
    if (!journalLeftAt(journalPath))
        return;
    QFile journal(journalPath);
    if (!journal.open(QIODevice::ReadOnly))
        fail(journal, "Cannot open");
    // Never more than a journal can hold, whatever the file's size says.
    const QByteArray bytes = journal.size() <= kMaxRewriteJournalBytes ? journal.read(journal.size()) : QByteArray();
    journal.close();
    if (const std::optional<PendingRewrite> rewrite = decodeRewriteJournal(bytes, file.size())) {
        if (!file.seek(rewrite->offset) || file.write(rewrite->bytes) != rewrite->bytes.size()
            || !syncToDisk(file))
            fail(file, "Cannot finish an interrupted write to");
    }
    removeJournal(journalPath);
}

// Replays the journal of the record file at `path` through a handle of its
// own, so that the caller's handle, which may be read-only and sits where its
// reads left it, is not disturbed.
void finishInterruptedRewrite(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered))
        fail(file, "Cannot open");
    const FileLock lock(file, FileLock::Exclusive);
    if (!lock.held())
        throw RecordFileError("Cannot lock " + path.toStdString());
    replayJournal(file, path);
}

// Saves write under the exclusive lock: a read under the shared one never
// sees a record half rewritten by another copy of the program.
class SharedLock {
public:
    explicit SharedLock(QFile& file)
        : m_lock(file, file.fileName())
    {
        if (!m_lock.held())
            throw RecordFileError(m_lock.error());
    }

private:
    SharedRecordLock m_lock;
};

}  // namespace

SharedRecordLock::SharedRecordLock(QFileDevice& file, const QString& path)
{
    const QString journalPath = rewriteJournalPath(path);
    for (;;) {
        m_lock = std::make_unique<FileLock>(file, FileLock::Shared);
        if (!m_lock->held()) {
            m_error = "Cannot lock " + path.toStdString();
            return;
        }
        // A writer holds the exclusive lock from the moment it makes its
        // journal until it removes it: a journal seen under the shared lock
        // was left by a writer that never finished.
        if (!journalLeftAt(journalPath))
            return;
        m_lock.reset();
        try {
            finishInterruptedRewrite(path);
        } catch (const RecordFileError& e) {
            m_error = e.what();
            return;
        }
    }
}

SharedRecordLock::~SharedRecordLock() = default;

bool SharedRecordLock::held() const
{
    return m_lock && m_lock->held();
}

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
    // A rewrite that a killed copy of the program left unfinished is finished
    // before this action sees the file; one left while the file is open here
    // is found by the next lock taken on it.
    if (journalLeftAt(rewriteJournalPath(m_file.fileName()))) {
        try {
            finishInterruptedRewrite(m_file.fileName());
        } catch (const RecordFileError&) {
            m_file.close();
            throw;
        }
    }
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
    scanInPlace(1, count(), visit);
}

void RecordFile::scanInPlace(qint64 from, qint64 to, const std::function<bool(qint64, QByteArrayView)>& visit)
{
    if (from < 1 || to < from)
        return;
    // About a megabyte of whole records per read: few system calls, and a
    // buffer that does not grow with the file.
    constexpr qint64 BlockBytes = 1 << 20;
    const qint64 perBlock = std::max<qint64>(1, BlockBytes / m_recordSize);
    QByteArray block(qsizetype(std::min(perBlock, to - from + 1)) * m_recordSize, Qt::Uninitialized);
    seekRecord(from);
    for (qint64 first = from; first <= to; first += perBlock) {
        const qint64 records = std::min(perBlock, to - first + 1);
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
    // A rewrite that a killed copy left unfinished is finished before anything else.
    replayJournal(m_file, m_file.fileName());
    const qint64 sizeBefore = m_file.size();
    const qint64 offset = offsetFor(sizeBefore);
    // A record written over bytes the file holds could be left half old, half
    // new by a kill: its journal goes first. One that grows the file needs
    // none, since a partial record at the end is cut off or written over.
    const bool inPlace = offset + record.size() <= sizeBefore;
    const QString journalPath = rewriteJournalPath(m_file.fileName());
    if (inPlace)
        writeJournal(journalPath, offset, record);
    // A record that would grow the file and fails on the way (a full disk)
    // is cut off again: the file keeps its whole records and nothing more.
    // One written over fails with its journal left, and whoever opens the
    // file next writes it whole.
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
    if (inPlace)
        removeJournal(journalPath);
    return offset;
}
