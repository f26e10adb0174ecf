#include "lists/ListScan.h"

#include "storage/Ansi.h"
#include "storage/RecordFile.h"
#include "storage/Text.h"

namespace {
QByteArrayView withoutBlanks(QByteArrayView bytes)
{
    while (!bytes.isEmpty() && static_cast<unsigned char>(bytes.front()) <= 32)
        bytes = bytes.sliced(1);
    while (!bytes.isEmpty() && static_cast<unsigned char>(bytes.back()) <= 32)
        bytes.chop(1);
    return bytes;
}
}

void collectLines(const QString& path, LineKind kind, const std::function<ListVerdict(QByteArrayView)>& judge,
                  LineTable& lines)
{
    RecordFile file(path, recordSizeOf(kind));
    file.open();
    QByteArray line;
    file.scanInPlace([&](qint64, QByteArrayView record) {
        // The records of a block were read into memory a while ago and have
        // left the nearest caches: the fields of the next are asked for now,
        // so that they are there by the time it is visited.
        prefetchLineFields(kind, record.data() + record.size());
        const ListVerdict verdict = judge(record);
        if (verdict == ListVerdict::List) {
            writeLineBytes(kind, record, line);
            lines.append(line);
        }
        return verdict != ListVerdict::Stop;
    });
    file.close();
}

void actOnRecordsBehindLine(const QString& path, LineKind kind, const QString& line,
                            const std::function<void(QByteArrayView record, qint64 position)>& act)
{
    // Lines are compared as the bytes they are built from. A line holding a
    // character outside Windows-1252 comes from no record, and its '?'s must
    // not meet a record's question marks.
    const QString wanted = trimBlanks(line);
    const QByteArray wantedBytes = toAnsi(wanted);
    const bool canMatch = fromAnsi(wantedBytes) == wanted;

    RecordFile file(path, recordSizeOf(kind));
    file.open();
    QByteArray recordLine;
    file.scanInPlace([&](qint64 position, QByteArrayView record) {
        if (canMatch) {
            writeLineBytes(kind, record, recordLine);
            if (withoutBlanks(recordLine) == wantedBytes)
                act(record, position);
        }
        return true;
    });
    file.close();
}
