#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class LineTable;

// The three kinds of line of the result lists: a record's fields in columns of
// fixed width between fixed labels, so that the lines of a list stand aligned
// and the record behind a line can be found again from its text alone.
enum class LineKind {
    Member,       // name, home and mobile telephone, card number and expiry, fee
    Certificate,  // name, mobile telephone, tax code, sport, certificate expiry
    Lesson,       // type, date, start and end time, instructor, people present
};

// The size of the records a line kind is built from.
int recordSizeOf(LineKind kind);

// The line of a record, given as its file holds it (the bytes of one record).
QString listLine(LineKind kind, QByteArrayView record);

// The same line as Windows-1252 bytes, written into `line`, whose buffer is
// reused from one record to the next: what scans compare, without decoding
// the fields the line does not show.
void writeLineBytes(LineKind kind, QByteArrayView record, QByteArray& line);

// The same bytes written straight at the end of `lines`: a list builds one
// line per record, and a copy of each costs as much as building it.
void appendLine(LineKind kind, QByteArrayView record, LineTable& lines);

// Asks the processor for the bytes of the fields that a line of `kind` shows,
// of the record at `record`, ahead of building its line: a scan calls it for
// the record after the one it visits, which may lie past the end of the
// bytes read so far (the hint reads nothing).
void prefetchLineFields(LineKind kind, const char* record);
