// Participant text as typed or pasted into the lesson card's memo, and the
// list that an import of a member builds from it.

#include "FuzzInput.h"
#include "lessons/Bookings.h"
#include "lessons/LessonCard.h"
#include "storage/Ansi.h"
#include "storage/MemoText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString typed = fuzz::textOf(data, size);
    const QString stored = recordTextFromMemo(typed);
    const QString shown = memoTextFromRecord(stored);
    fuzz::require(memoTextFromRecord(recordTextFromMemo(shown)) == shown, "showing and storing settle at once");
    fuzz::require(participantsFieldBytes(stored) == toAnsi(stored).size(), "the field's bytes are the stored text's");

    // An import into that list keeps the entry whole, at its end.
    const QString entry = QStringLiteral("Rossi Anna (cel. 333)");
    const QString imported = participantsWithEntry(stored, entry);
    fuzz::require(imported.endsWith(entry), "an imported entry ends the list");

    // The code page conversion never loses a byte of what a record holds.
    const QByteArray bytes = fuzz::bytesOf(data, size).toByteArray();
    fuzz::require(toAnsi(fromAnsi(bytes)) == bytes, "record bytes survive the code page");
    return 0;
}
