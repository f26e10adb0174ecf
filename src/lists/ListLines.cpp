#include "lists/ListLines.h"

#include "lists/LineTable.h"

#include "storage/Ansi.h"
#include "storage/SchedaIscritto.h"
#include "storage/SchedaLezione.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace {

// The last column holds the whole value, neither padded nor cut.
constexpr int WholeValue = -1;
// The most columns a line kind has.
constexpr std::size_t MaxColumns = 6;

struct Column {
    QByteArray label;  // the literal in front of the field, Windows-1252
    FieldPlace place;  // of the field in its record
    int width;
};

struct Layout {
    int recordSize;
    std::vector<Column> columns;
};

template <typename Record>
Column column(const char16_t* label, QString Record::*field, int width)
{
    return {toAnsi(QString::fromUtf16(label)), Record::fields()[Record::fieldIndex(field)].place(), width};
}

Layout memberLayout()
{
    using M = TSchedaIscritto;
    const std::vector<Column> columns = {
        column(u"", &M::Nominativo, 30),
        column(u"  Tel. ", &M::TelCasa, 16),
        column(u"  Cel. ", &M::Cellulare, 16),
        column(u"  Tessera n. ", &M::Tessera, 24),
        column(u"  Scad. ", &M::ScadenzaTessera, 10),
        column(u"  Quota: \u20AC ", &M::Quota, WholeValue),
    };
    return {M::Size, columns};
}

Layout certificateLayout()
{
    using M = TSchedaIscritto;
    const std::vector<Column> columns = {
        column(u"", &M::Nominativo, 32),
        column(u"  Cel. ", &M::Cellulare, 20),
        column(u"  C.F. ", &M::CodiceFiscale, 16),
        column(u"  Sport: ", &M::Sport, 32),
        column(u"  Scad. certificato: ", &M::ScadenzaCertificato, WholeValue),
    };
    return {M::Size, columns};
}

Layout lessonLayout()
{
    using L = TSchedaLezione;
    const std::vector<Column> columns = {
        column(u"", &L::Tipo, 34),
        column(u"  Data: ", &L::Data, 10),
        column(u"  Ora inizio: ", &L::OraInizio, 5),
        column(u"  Ora fine: ", &L::OraFine, 5),
        column(u"  Istruttore: ", &L::Istruttore, 30),
        column(u"  Tot. presenti: ", &L::Totale, WholeValue),
    };
    return {L::Size, columns};
}

const Layout& layoutOf(LineKind kind)
{
    static const Layout member = memberLayout();
    static const Layout certificate = certificateLayout();
    static const Layout lesson = lessonLayout();
    switch (kind) {
    case LineKind::Member:
        return member;
    case LineKind::Certificate:
        return certificate;
    case LineKind::Lesson:
        return lesson;
    }
    Q_UNREACHABLE();
}

}  // namespace

int recordSizeOf(LineKind kind)
{
    return layoutOf(kind).recordSize;
}

namespace {

// A record's line before it is written: the texts of its columns and the
// size they make together, so that the line is written once, in place.
struct LineParts {
    const Layout& layout;
    std::array<QByteArrayView, MaxColumns> texts;
    qsizetype size = 0;
};

LineParts partsOf(LineKind kind, QByteArrayView record)
{
    LineParts parts{layoutOf(kind), {}};
    Q_ASSERT(parts.layout.columns.size() <= MaxColumns);
    for (std::size_t i = 0; i < parts.layout.columns.size(); ++i) {
        const Column& column = parts.layout.columns[i];
        // One Windows-1252 byte is one character, so widths count bytes.
        parts.texts[i] = storedFieldText(record, column.place);
        parts.size += column.label.size() + (column.width == WholeValue ? parts.texts[i].size() : column.width);
    }
    return parts;
}

void writeParts(const LineParts& parts, char* out)
{
    for (std::size_t i = 0; i < parts.layout.columns.size(); ++i) {
        const Column& column = parts.layout.columns[i];
        const QByteArrayView text = parts.texts[i];
        out = std::copy(column.label.cbegin(), column.label.cend(), out);
        const qsizetype kept = column.width == WholeValue ? text.size() : std::min<qsizetype>(text.size(), column.width);
        out = std::copy_n(text.data(), kept, out);
        if (column.width != WholeValue)
            out = std::fill_n(out, column.width - kept, ' ');
    }
}

}  // namespace

void writeLineBytes(LineKind kind, QByteArrayView record, QByteArray& line)
{
    const LineParts parts = partsOf(kind, record);
    // resize keeps the buffer; clear would give it back.
    line.resize(parts.size);
    writeParts(parts, line.data());
}

void appendLine(LineKind kind, QByteArrayView record, LineTable& lines)
{
    const LineParts parts = partsOf(kind, record);
    lines.appendWritten(parts.size, [&](char* out) { writeParts(parts, out); });
}

void prefetchLineFields(LineKind kind, const char* record)
{
    // Only a hint: the processor neither faults nor waits on these addresses.
    const auto at = reinterpret_cast<std::uintptr_t>(record);
    for (const Column& column : layoutOf(kind).columns) {
        __builtin_prefetch(reinterpret_cast<const void*>(at + std::uintptr_t(column.place.offset)));
        __builtin_prefetch(reinterpret_cast<const void*>(at + std::uintptr_t(column.place.offset + column.place.width - 1)));
    }
}

QString listLine(LineKind kind, QByteArrayView record)
{
    QByteArray line;
    writeLineBytes(kind, record, line);
    return fromAnsi(line);
}
