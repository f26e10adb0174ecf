// The journal of a rewrite as found beside a record file, whatever left it
// there: a killed save, a damaged disk, another program, a copy in from
// outside. Any bytes, any length, next to a record file of any size.
//
// Input: byte 0 flags (bit 0: end the journal with the checksum of what goes
// before, so that the checks behind the checksum are reached too), bytes 1-2
// the record size less one (little endian, at most 4096), byte 3 the whole
// records of the file (at most 15), byte 4 the bytes of a partial record
// after them; the rest is the journal.

#include "FuzzInput.h"
#include "storage/RecordFile.h"
#include "storage/RewriteJournal.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <optional>

namespace {

QByteArray patternOf(qint64 size)
{
    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 7 + 3) & 0xFF);
    return bytes;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    return file.readAll();
}

const QString& recordFilePath()
{
    static QTemporaryDir dir;
    static const QString path = dir.filePath(QStringLiteral("Archivio.dat"));
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    constexpr std::size_t Header = 5;
    if (size < Header)
        return 0;
    const bool seal = data[0] & 1;
    const int recordSize = (data[1] | (data[2] << 8)) % 4096 + 1;
    const qint64 fileSize = qint64(data[3] % 16) * recordSize + data[4] % recordSize;
    QByteArray journal = fuzz::bytesOf(data + Header, size - Header).toByteArray();
    if (seal)
        journal += QCryptographicHash::hash(journal, QCryptographicHash::Sha256);

    // What the journal asks for, as read.
    const std::optional<PendingRewrite> rewrite = decodeRewriteJournal(journal, fileSize);
    if (rewrite) {
        const qint64 length = rewrite->bytes.size();
        fuzz::require(length > 0, "a rewrite writes something");
        fuzz::require(rewrite->offset >= 0 && rewrite->offset <= fileSize - length,
                      "a rewrite stays within the bytes the file has");
        fuzz::require(rewrite->offset % length == 0, "a rewrite starts where one of its length would");
        fuzz::require(encodeRewriteJournal(rewrite->offset, rewrite->bytes) == journal,
                      "a journal read is the journal of what it asks for");
    }

    // The same journal beside a record file: the next reader replays it or
    // drops it, and removes it.
    const QString path = recordFilePath();
    const QByteArray before = patternOf(fileSize);
    writeFile(path, before);
    writeFile(rewriteJournalPath(path), journal);
    QByteArray expected = before;
    if (rewrite)
        expected.replace(qsizetype(rewrite->offset), rewrite->bytes.size(), rewrite->bytes);
    try {
        RecordFile file(path, recordSize);
        file.open();
        qint64 visited = 0;
        file.scanInPlace([&](qint64 k, QByteArrayView record) {
            fuzz::require(k == ++visited, "records come in order");
            fuzz::require(record == QByteArrayView(expected).sliced(qsizetype(k - 1) * recordSize, recordSize),
                          "a record reads as replayed");
            return true;
        });
        fuzz::require(visited == fileSize / recordSize, "every record is read");
    } catch (const RecordFileError&) {
        fuzz::require(false, "a journal never keeps the file from being read");
    }
    fuzz::require(!QFileInfo::exists(rewriteJournalPath(path)), "a journal found is done with");
    fuzz::require(readFile(path) == expected, "the file holds what the journal asked for, or what it held");
    return 0;
}
