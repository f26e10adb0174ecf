#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include <optional>

// The journal of a record written over in place. A kill or a power cut in
// the middle of a write of several pages can leave the first pages new and
// the rest old; so the new bytes, where they go and a checksum are first put
// into a small file beside the record file and synced, then the record is
// written, and only then is the journal removed. Whoever takes the record
// file's lock next and finds a journal writes its bytes again (they are the
// record as saved), so a record is always the old one or the new one. A
// journal cut short or damaged never had its write begun, and is dropped.
// The record file itself keeps its format: nothing is added to it.

// "<record file>.journal", beside the record file.
QString rewriteJournalPath(const QString& recordFilePath);

// The most bytes a journal may hold: far more than any record, and a bound
// on what a reader of one loads whatever the file says.
inline constexpr qint64 kMaxRewriteJournalBytes = qint64(64) << 20;

// What a journal asks for: `bytes` written at byte `offset` of the file.
struct PendingRewrite {
    qint64 offset = 0;
    QByteArray bytes;
};

// The journal's bytes: a mark, the offset and the length (64-bit, little
// endian), the bytes themselves, then the SHA-256 of all that goes before.
QByteArray encodeRewriteJournal(qint64 offset, QByteArrayView bytes);

// Reads a journal found beside a record file of `fileSize` bytes. Nothing
// when it is not a whole journal of this program (cut short, longer than it
// says, a wrong mark or checksum) or when what it asks for is not a rewrite
// of whole bytes of that file: empty, past its end, or not at a multiple of
// its own length (a record is written where records start).
std::optional<PendingRewrite> decodeRewriteJournal(QByteArrayView journal, qint64 fileSize);
