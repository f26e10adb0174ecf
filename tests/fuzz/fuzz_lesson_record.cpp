// A lesson record as read from a course file of any origin: any bytes, any
// length; and its participant list as the card shows and stores it.

#include "FuzzInput.h"
#include "lessons/LessonCard.h"
#include "storage/MemoText.h"
#include "storage/SchedaLezione.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView record = fuzz::bytesOf(data, size);
    const TSchedaLezione lesson = TSchedaLezione::fromBytes(record);
    for (int i = 0; i < TSchedaLezione::FieldCount; ++i) {
        const TSchedaLezione::Field& field = TSchedaLezione::fields()[i];
        const QByteArrayView text = TSchedaLezione::storedText(record, i);
        fuzz::require(text.size() <= field.bytes, "a field reads no more than its array");
        fuzz::require(text.isEmpty() || (text.data() >= record.data() + field.offset
                                         && text.data() + text.size() <= record.data() + field.offset + field.bytes),
                      "a field reads only its own array");
    }
    (void)lesson.confirmed();
    const QByteArray stored = lesson.toBytes();
    fuzz::require(stored.size() == TSchedaLezione::Size, "a stored record has the record's size");
    fuzz::require(TSchedaLezione::fromBytes(stored).toBytes() == stored, "a record read back stores the same");

    // The participants as the memo shows them and as a save would store them.
    const QString memo = memoTextFromRecord(lesson.Partecipanti);
    fuzz::require(!memo.contains(QLatin1Char('\r')), "the memo's lines hold no carriage return");
    const QString back = recordTextFromMemo(memo);
    fuzz::require(memoTextFromRecord(back) == memo, "the memo's lines survive a save");
    fuzz::require(participantsFieldBytes(back) == storedLength(memo), "the stored length is the memo's length");
    return 0;
}
