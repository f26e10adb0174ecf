#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

// A failed step on a record file. The window that ran the action catches it
// and shows the archive access message.
class RecordFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class FileLock;
class QFileDevice;

// The shared lock of the record file at `path`, open in `file` (read-only
// will do), for a reader that needs it to hold still: a read, a block of a
// scan, the daily copy. A record that a copy of the program was killed in the
// middle of writing over is first written whole from its journal, under the
// exclusive lock (see RewriteJournal.h), so a reader never sees it torn. Waits
// until the lock is granted; held() says whether it was: not when the lock
// was refused or a journal could not be replayed, and error() says which.
class SharedRecordLock {
public:
    SharedRecordLock(QFileDevice& file, const QString& path);
    ~SharedRecordLock();
    SharedRecordLock(const SharedRecordLock&) = delete;
    SharedRecordLock& operator=(const SharedRecordLock&) = delete;

    bool held() const;
    const std::string& error() const { return m_error; }

private:
    std::unique_ptr<FileLock> m_lock;
    std::string m_error;
};

// A file of fixed-size records, numbered from 1, with nothing before, between
// or after them. One user action = one RecordFile: open, work, close (the
// destructor closes). Every failing step throws RecordFileError. Counts and
// positions are 64-bit: a file past 2^31 records is still read whole.
class RecordFile {
public:
    RecordFile(const QString& path, int recordSize);
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // Opens for reading and writing; creates the file empty when missing.
    // Never empties or replaces an existing file. Finishes a rewrite that a
    // killed copy of the program left unfinished (RewriteJournal.h).
    void open();
    // Whole records in the file; a partial tail is not a record.
    qint64 count();
    // Reads record k (1-based). Afterwards position() is k.
    QByteArray read(qint64 k);
    // Writes over record k; nothing else of the file changes. Should the
    // program be killed on the way, record k is the old one or the new one,
    // never part of each, for whoever locks the file next (RewriteJournal.h).
    void write(qint64 k, const QByteArray& record);
    // Writes at c * S (c taken under the lock) and returns the new position c + 1.
    qint64 append(const QByteArray& record);
    // Calls visit(position, bytes) for each whole record, first to last;
    // stops early when visit returns false.
    void scan(const std::function<bool(qint64, const QByteArray&)>& visit);
    // The same walk without a copy of each record: the file is read in large
    // blocks and each record is a view into the block, valid only during its
    // visit. The records are those the file held when the walk began.
    void scanInPlace(const std::function<bool(qint64, QByteArrayView)>& visit);
    // The same walk over the records from..to alone (1-based, both included;
    // nothing when from < 1 or to < from): what two walks of one file at
    // once, each through its own RecordFile, share between them.
    void scanInPlace(qint64 from, qint64 to, const std::function<bool(qint64, QByteArrayView)>& visit);
    // The file position counted in whole records from 0.
    qint64 position() const;
    void close();

private:
    void requireOpen() const;
    void checkRecordSize(const QByteArray& record) const;
    void seekRecord(qint64 k);
    // Takes the exclusive lock, asks offsetFor (given the file size seen under
    // the lock) where the record goes, writes it and syncs it to disk. Returns
    // the offset written. A failed write that was to grow the file leaves it
    // cut back to that offset; a write over bytes the file holds goes through
    // the rewrite journal first.
    qint64 writeLocked(const std::function<qint64(qint64 size)>& offsetFor,
        const QByteArray& record);

    QFile m_file;
    int m_recordSize;
};
