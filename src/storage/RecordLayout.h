#pragma once

#include "storage/Ansi.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cstring>

// How a fixed-size field of a record file holds its text.
enum class FieldKind {
    // A length byte, then N bytes (N the field's capacity). Storing trims blanks
    // at both ends and keeps at most 255 characters, cut to the capacity;
    // reading takes a length byte above the capacity as the capacity and gives
    // the text back trimmed.
    ShortString,
    // N bytes: the text as it is, cut to N - 1 bytes, then zeros. Reading takes
    // the bytes before the first zero, the whole array when it holds none.
    CharArray,
};

// Where a field lies within its record and how it holds its text.
struct FieldPlace {
    FieldKind kind;
    int offset;
    int width;  // the bytes the field takes, a length byte included
};

// The text bytes of the field at `place` as reading gives them, without
// decoding the record: what scans compare. A record cut short reads as if
// padded with zeros, and no field reads past its own bytes. The view points
// into `record`.
QByteArrayView storedFieldText(QByteArrayView record, FieldPlace place);

// Writes `text` in Windows-1252 into the field at `place` of `record`, whose
// bytes there are still zeros.
void storeFieldText(QByteArray& record, FieldPlace place, const QString& text);

// The table of a record's fields in file order, each at the offset where the
// one before it ends; the widths must add up to the record's size.
template <int RecordSize, typename Field, std::size_t Count>
std::array<Field, Count> packedFields(std::array<Field, Count> fields)
{
    int offset = 0;
    for (Field& field : fields) {
        field.offset = offset;
        offset += field.place().width;
    }
    Q_ASSERT(offset == RecordSize);
    return fields;
}

// What every record codec shares, given its table of fields. `Record` holds
// one QString member per field and provides Size, FieldCount and fields():
// the table in file order, each entry with a name, an offset, a member and
// place().
template <typename Record>
class RecordLayout {
public:
    // Field i (0-based, file order) as text.
    QString& at(int i) { return static_cast<Record&>(*this).*Record::fields()[checked(i)].member; }
    const QString& at(int i) const
    {
        return static_cast<const Record&>(*this).*Record::fields()[checked(i)].member;
    }

    // The index (0-based, file order) of the field a member names.
    static int fieldIndex(QString Record::*member)
    {
        const auto& table = Record::fields();
        const auto found = std::find_if(table.begin(), table.end(), [&](const auto& f) { return f.member == member; });
        Q_ASSERT(found != table.end());
        return int(found - table.begin());
    }

    // The index (0-based, file order) of the field of that name in the record
    // format; a name the format does not hold is a programming error.
    static int fieldIndex(const char* name)
    {
        const auto& table = Record::fields();
        const auto found = std::find_if(table.begin(), table.end(),
                                        [&](const auto& f) { return std::strcmp(f.name, name) == 0; });
        if (found == table.end())
            qFatal("No record field %s", name);
        return int(found - table.begin());
    }

    // The record's bytes; unused bytes are zero.
    QByteArray toBytes() const
    {
        QByteArray record(Record::Size, '\0');
        for (const auto& field : Record::fields())
            storeFieldText(record, field.place(), static_cast<const Record&>(*this).*field.member);
        return record;
    }

    // Reading never trusts the bytes: see FieldKind for what each field reads.
    static Record fromBytes(QByteArrayView bytes)
    {
        Record record;
        for (const auto& field : Record::fields())
            record.*field.member = fromAnsi(storedFieldText(bytes, field.place()));
        return record;
    }

    // The text bytes of field i (0-based) as reading gives them, without
    // decoding the record: what scans compare. The view points into `record`.
    static QByteArrayView storedText(QByteArrayView record, int i)
    {
        return storedFieldText(record, Record::fields()[checked(i)].place());
    }

private:
    static int checked(int i)
    {
        Q_ASSERT(i >= 0 && i < Record::FieldCount);
        return i;
    }
};
