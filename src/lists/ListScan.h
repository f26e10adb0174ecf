#pragma once

#include "lists/LineTable.h"
#include "lists/ListLines.h"

#include <QByteArrayView>
#include <QString>

#include <functional>

// The two walks of a result list over its record file. Each opens the file
// (creating it empty when missing), reads it in large blocks from the first
// record to the last and closes it; a failing step throws RecordFileError.

// What building a list does with a record.
enum class ListVerdict { Skip,
                         List,
                         Stop };

// Adds to `lines`, in file order, the line of each record that `judge`
// lists, until the last record or the first Stop. After a failure `lines`
// keeps what was added before it. A large file is walked in two halves at
// once, so `judge` may be called from two threads at the same time, each
// with records of its own: it must not change anything it shares unguarded.
void collectLines(const QString& path, LineKind kind, const std::function<ListVerdict(QByteArrayView)>& judge,
                  LineTable& lines);

// Finding the record behind a line: calls act(record, position) for every
// record whose line equals `line` (both with blanks at both ends removed), in
// file order, so that two records giving the same line are both acted upon.
void actOnRecordsBehindLine(const QString& path, LineKind kind, const QString& line,
                            const std::function<void(QByteArrayView record, qint64 position)>& act);
