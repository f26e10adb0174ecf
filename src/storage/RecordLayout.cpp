#include "storage/RecordLayout.h"

#include "storage/Ansi.h"
#include "storage/Text.h"

#include <algorithm>
#include <cstring>

namespace {

// A short string holds at most 255 characters whatever its declared capacity.
constexpr qsizetype ShortStringLimit = 255;

// The bytes of the field that the record holds: a record cut short ends early.
QByteArrayView fieldBytes(QByteArrayView record, FieldPlace place)
{
    if (record.size() <= place.offset)
        return {};
    return record.sliced(place.offset, std::min<qsizetype>(place.width, record.size() - place.offset));
}

QByteArrayView shortStringText(QByteArrayView field)
{
    if (field.isEmpty())
        return {};
    // A damaged length byte must not pull in the next field's bytes.
    const qsizetype length = std::min<qsizetype>(static_cast<unsigned char>(field.front()), field.size() - 1);
    // Windows-1252 keeps the codes 0 to 32 as they are, so the blanks of the
    // text are the blanks of its bytes.
    return trimBlankBytes(field.sliced(1, length));
}

QByteArrayView charArrayText(QByteArrayView field)
{
    if (field.isEmpty())
        return {};
    // An array without a terminator is read to its own end, never into the next one.
    const void* zero = std::memchr(field.data(), 0, size_t(field.size()));
    return zero ? field.first(static_cast<const char*>(zero) - field.data()) : field;
}

}  // namespace

QByteArrayView storedFieldText(QByteArrayView record, FieldPlace place)
{
    const QByteArrayView field = fieldBytes(record, place);
    switch (place.kind) {
    case FieldKind::ShortString:
        return shortStringText(field);
    case FieldKind::CharArray:
        return charArrayText(field);
    }
    Q_UNREACHABLE();
    return {};
}

void storeFieldText(QByteArray& record, FieldPlace place, const QString& text)
{
    char* field = record.data() + place.offset;
    switch (place.kind) {
    case FieldKind::ShortString: {
        // toAnsi gives one byte per character (a surrogate pair included), so the
        // 255-character limit is counted on its bytes.
        const QByteArray bytes = toAnsi(trimBlanks(text)).left(ShortStringLimit);
        const qsizetype length = std::min<qsizetype>(bytes.size(), place.width - 1);
        field[0] = static_cast<char>(length);
        std::copy_n(bytes.constData(), length, field + 1);
        return;
    }
    case FieldKind::CharArray: {
        // The bytes after the text are already zero: its terminator and a clean tail.
        const QByteArray bytes = toAnsi(text);
        std::copy_n(bytes.constData(), std::min<qsizetype>(bytes.size(), place.width - 1), field);
        return;
    }
    }
}
