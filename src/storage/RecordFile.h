#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>

#include <functional>
#include <stdexcept>

// A failed step on a record file. The window that ran the action catches it
// and shows the archive access message.
class RecordFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The archive access message, shown by each window in the kind its action names.
QString archiveAccessMessage();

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
    // Never empties or replaces an existing file.
    void open();
    // Whole records in the file; a partial tail is not a record.
    qint64 count();
    // Reads record k (1-based). Afterwards position() is k.
    QByteArray read(qint64 k);
    // Writes over record k; nothing else of the file changes.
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
    // cut back to that offset.
    qint64 writeLocked(const std::function<qint64(qint64 size)>& offsetFor,
        const QByteArray& record);

    QFile m_file;
    int m_recordSize;
};
