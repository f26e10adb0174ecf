/*
 * Builds and checks the journal files that RewriteJournal.h describes. encodeRewriteJournal lays
 * out the mark, the offset, the length and the bytes, then appends a SHA-256 of all of them.
 * decodeRewriteJournal takes a journal only when its size, mark, length, checksum and target range
 * all agree, and gives nothing otherwise. For a 3189-byte record the journal is 24 + 3189 + 32 =
 * 3245 bytes.
 */
#include "storage/RewriteJournal.h"

#include <QCryptographicHash>
#include <QtEndian>

namespace {

constexpr char kMark[8] = {'Z', 'E', 'F', 'J', 'R', 'N', 'L', '1'};
constexpr qsizetype kMarkSize = sizeof kMark;
// The header is the 8-byte mark, then the 8-byte offset, then the 8-byte length: 24 bytes.
constexpr qsizetype kHeaderSize = kMarkSize + 8 + 8;
constexpr qsizetype kChecksumSize = 32;

QByteArray checksumOf(QByteArrayView bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

void appendInt64(QByteArray& out, quint64 value)
{
    char bytes[8];
    qToLittleEndian(value, bytes);
    out.append(bytes, sizeof bytes);
}

}  // namespace

QString rewriteJournalPath(const QString& recordFilePath)
{
    return recordFilePath + QStringLiteral(".journal");
}

QByteArray encodeRewriteJournal(qint64 offset, QByteArrayView bytes)
{
    QByteArray journal;
    journal.reserve(kHeaderSize + bytes.size() + kChecksumSize);
    journal.append(kMark, kMarkSize);
    appendInt64(journal, quint64(offset));
    appendInt64(journal, quint64(bytes.size()));
    journal.append(bytes);
    // The checksum covers the header and the bytes, so a journal cut short anywhere or changed in
    // any byte fails to decode.
    journal.append(checksumOf(journal));
    return journal;
}

std::optional<PendingRewrite> decodeRewriteJournal(QByteArrayView journal, qint64 fileSize)
{
    if (journal.size() < kHeaderSize + kChecksumSize || journal.size() > kMaxRewriteJournalBytes)
        return std::nullopt;
    if (journal.first(kMarkSize) != QByteArrayView(kMark, kMarkSize))
        return std::nullopt;
    // Read as unsigned: a length of 2^64 - 1 must not become -1.
    const quint64 rawOffset = qFromLittleEndian<quint64>(journal.data() + kMarkSize);
    const quint64 length = qFromLittleEndian<quint64>(journal.data() + kMarkSize + 8);
    // This cannot go negative, because sizes below 56 were already refused; a 3245-byte journal
    // carries 3245 - 24 - 32 = 3189.
    const quint64 carried = quint64(journal.size() - kHeaderSize - kChecksumSize);
    if (length != carried || length == 0)
        return std::nullopt;
    const QByteArrayView covered = journal.first(journal.size() - kChecksumSize);
    // The checksum is computed again over all but the last 32 bytes and compared with those 32
    // bytes.
    if (checksumOf(covered) != journal.last(kChecksumSize))
        return std::nullopt;
    // Whole bytes of the file as it is: offset + length <= fileSize, said
    // without a sum that could overflow.
    if (fileSize < 0 || rawOffset > quint64(fileSize) || length > quint64(fileSize) - rawOffset)
        return std::nullopt;
    // Length zero was refused above, so this never divides by zero; record 3 of 3189 bytes sits at
    // 6378, and 6378 % 3189 == 0 passes.
    if (rawOffset % length != 0)
        return std::nullopt;
    PendingRewrite rewrite;
    rewrite.offset = qint64(rawOffset);
    rewrite.bytes = journal.sliced(kHeaderSize, qsizetype(length)).toByteArray();
    return rewrite;
}
