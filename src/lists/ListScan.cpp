#include "lists/ListScan.h"

#include "lists/RunAlongside.h"
#include "storage/Ansi.h"
#include "storage/RecordFile.h"
#include "storage/Text.h"

#include <exception>

namespace {
QByteArrayView withoutBlanks(QByteArrayView bytes)
{
    while (!bytes.isEmpty() && static_cast<unsigned char>(bytes.front()) <= 32)
        bytes = bytes.sliced(1);
    while (!bytes.isEmpty() && static_cast<unsigned char>(bytes.back()) <= 32)
        bytes.chop(1);
    return bytes;
}

// From this many bytes of records on, a list's file is walked in two halves
// at once: on a machine of two cores or more, reading a file and building
// its lines take half as long.
constexpr qint64 TwoWalksFrom = 8 * 1024 * 1024;

// Walks the records from..to of `file`, adding the line of each that
// `judge` lists to `lines`; false when the walk stopped at a Stop.
bool collectRange(RecordFile& file, LineKind kind, const std::function<ListVerdict(QByteArrayView)>& judge,
                  qint64 from, qint64 to, LineTable& lines)
{
    bool stopped = false;
    file.scanInPlace(from, to, [&](qint64, QByteArrayView record) {
        // The records of a block were read into memory a while ago and have
        // left the nearest caches: the fields of the next are asked for now,
        // so that they are there by the time it is visited.
        prefetchLineFields(kind, record.data() + record.size());
        const ListVerdict verdict = judge(record);
        if (verdict == ListVerdict::List)
            appendLine(kind, record, lines);
        stopped = verdict == ListVerdict::Stop;
        return !stopped;
    });
    return !stopped;
}

}  // namespace

void collectLines(const QString& path, LineKind kind, const std::function<ListVerdict(QByteArrayView)>& judge,
                  LineTable& lines)
{
    RecordFile file(path, recordSizeOf(kind));
    file.open();
    const qint64 count = file.count();
    // At most a line per record.
    lines.reserve(lines.size() + qsizetype(count));
    if (count * recordSizeOf(kind) < TwoWalksFrom) {
        collectRange(file, kind, judge, 1, count, lines);
        file.close();
        return;
    }
    // The second half is walked through a file handle of its own into a
    // table of its own, then added after the first. What it found after a
    // failure or a Stop in the first half is dropped, as a single walk would
    // never have read it.
    const qint64 middle = count / 2;
    LineTable secondHalf;
    secondHalf.reserve(qsizetype(count - middle));
    bool firstWhole = false;
    const std::exception_ptr secondFailed = runAlongside(
        [&] {
            RecordFile secondFile(path, recordSizeOf(kind));
            secondFile.open();
            collectRange(secondFile, kind, judge, middle + 1, count, secondHalf);
            secondFile.close();
        },
        [&] { firstWhole = collectRange(file, kind, judge, 1, middle, lines); });
    file.close();
    if (!firstWhole)
        return;
    lines.append(std::move(secondHalf));
    if (secondFailed)
        std::rethrow_exception(secondFailed);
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
