#include "lists/ListScan.h"

#include "storage/Ansi.h"
#include "storage/RecordFile.h"
#include "storage/Text.h"

#include <exception>
#include <thread>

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

namespace {

// From this many bytes of records on, a list's file is walked in two halves
// at once: on a machine of two cores or more, reading a file and building
// its lines take half as long.
constexpr qint64 TwoWalksFrom = 8 * 1024 * 1024;

// Walks the records from..to, adding the line of each that `judge` lists to
// `lines`; false when the walk stopped at a Stop.
bool collectRange(const QString& path, LineKind kind, const std::function<ListVerdict(QByteArrayView)>& judge,
                  qint64 from, qint64 to, LineTable& lines)
{
    RecordFile file(path, recordSizeOf(kind));
    file.open();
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
    file.close();
    return !stopped;
}

}  // namespace

void collectLines(const QString& path, LineKind kind, const std::function<ListVerdict(QByteArrayView)>& judge,
                  LineTable& lines)
{
    qint64 count = 0;
    {
        RecordFile file(path, recordSizeOf(kind));
        file.open();
        count = file.count();
        file.close();
    }
    // At most a line per record.
    lines.reserve(lines.size() + qsizetype(count));
    if (count * recordSizeOf(kind) < TwoWalksFrom) {
        collectRange(path, kind, judge, 1, count, lines);
        return;
    }
    // The second half is walked on a thread of its own into a table of its
    // own, then added after the first. What it found after a failure or a
    // Stop in the first half is dropped, as a single walk would never have
    // read it.
    const qint64 middle = count / 2;
    LineTable secondHalf;
    secondHalf.reserve(qsizetype(count - middle));
    std::exception_ptr secondFailed;
    std::thread second([&] {
        try {
            collectRange(path, kind, judge, middle + 1, count, secondHalf);
        } catch (...) {
            secondFailed = std::current_exception();
        }
    });
    bool firstWhole = false;
    try {
        firstWhole = collectRange(path, kind, judge, 1, middle, lines);
    } catch (...) {
        second.join();
        throw;
    }
    second.join();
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
