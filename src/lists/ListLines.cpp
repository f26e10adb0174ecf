#include "lists/ListLines.h"

#include "storage/Ansi.h"
#include "storage/SchedaIscritto.h"
#include "storage/SchedaLezione.h"

#include <algorithm>
#include <vector>

namespace {

// The last column holds the whole value, neither padded nor cut.
constexpr int WholeValue = -1;

struct Column {
    QByteArray label;  // the literal in front of the field, Windows-1252
    int field;         // index of the field in its record
    int width;
};

struct Layout {
    int recordSize;
    QByteArrayView (*storedText)(QByteArrayView record, int field);
    std::vector<Column> columns;
};

Column column(const char16_t* label, int field, int width)
{
    return {toAnsi(QString::fromUtf16(label)), field, width};
}

Layout memberLayout()
{
    using M = TSchedaIscritto;
    const std::vector<Column> columns = {
        column(u"", M::fieldIndex(&M::Nominativo), 30),
        column(u"  Tel. ", M::fieldIndex(&M::TelCasa), 16),
        column(u"  Cel. ", M::fieldIndex(&M::Cellulare), 16),
        column(u"  Tessera n. ", M::fieldIndex(&M::Tessera), 24),
        column(u"  Scad. ", M::fieldIndex(&M::ScadenzaTessera), 10),
        column(u"  Quota: \u20AC ", M::fieldIndex(&M::Quota), WholeValue),
    };
    return {M::Size, &M::storedText, columns};
}

Layout certificateLayout()
{
    using M = TSchedaIscritto;
    const std::vector<Column> columns = {
        column(u"", M::fieldIndex(&M::Nominativo), 32),
        column(u"  Cel. ", M::fieldIndex(&M::Cellulare), 20),
        column(u"  C.F. ", M::fieldIndex(&M::CodiceFiscale), 16),
        column(u"  Sport: ", M::fieldIndex(&M::Sport), 32),
        column(u"  Scad. certificato: ", M::fieldIndex(&M::ScadenzaCertificato), WholeValue),
    };
    return {M::Size, &M::storedText, columns};
}

Layout lessonLayout()
{
    using L = TSchedaLezione;
    const std::vector<Column> columns = {
        column(u"", L::fieldIndex(&L::Tipo), 34),
        column(u"  Data: ", L::fieldIndex(&L::Data), 10),
        column(u"  Ora inizio: ", L::fieldIndex(&L::OraInizio), 5),
        column(u"  Ora fine: ", L::fieldIndex(&L::OraFine), 5),
        column(u"  Istruttore: ", L::fieldIndex(&L::Istruttore), 30),
        column(u"  Tot. presenti: ", L::fieldIndex(&L::Totale), WholeValue),
    };
    return {L::Size, &L::storedText, columns};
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

void writeLineBytes(LineKind kind, QByteArrayView record, QByteArray& line)
{
    const Layout& layout = layoutOf(kind);
    // resize keeps the buffer; clear would give it back.
    line.resize(0);
    for (const Column& column : layout.columns) {
        line.append(column.label);
        // One Windows-1252 byte is one character, so widths count bytes.
        const QByteArrayView text = layout.storedText(record, column.field);
        if (column.width == WholeValue) {
            line.append(text);
        } else {
            const qsizetype kept = std::min<qsizetype>(text.size(), column.width);
            line.append(text.first(kept));
            line.append(column.width - kept, ' ');
        }
    }
}

QString listLine(LineKind kind, QByteArrayView record)
{
    QByteArray line;
    writeLineBytes(kind, record, line);
    return fromAnsi(line);
}
