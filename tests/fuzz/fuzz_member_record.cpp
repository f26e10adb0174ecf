// A member record as read from an archive that another program, a copy in
// from outside or a damaged disk may have written: any bytes, any length.

#include "FuzzInput.h"
#include "storage/SchedaIscritto.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView record = fuzz::bytesOf(data, size);
    const TSchedaIscritto member = TSchedaIscritto::fromBytes(record);
    for (int i = 0; i < TSchedaIscritto::FieldCount; ++i) {
        const TSchedaIscritto::Field& field = TSchedaIscritto::fields()[i];
        const QByteArrayView text = TSchedaIscritto::storedText(record, i);
        fuzz::require(text.size() <= field.capacity, "a field reads no more than its capacity");
        fuzz::require(text.isEmpty() || (text.data() >= record.data() + field.offset + 1
                                         && text.data() + text.size() <= record.data() + field.offset + 1 + field.capacity),
                      "a field reads only its own bytes");
    }
    // What reading gives, stored and read again, is stored the same.
    const QByteArray stored = member.toBytes();
    fuzz::require(stored.size() == TSchedaIscritto::Size, "a stored record has the record's size");
    fuzz::require(TSchedaIscritto::fromBytes(stored).toBytes() == stored, "a record read back stores the same");
    return 0;
}
