#include "lessons/Bookings.h"

#include "lists/ListScan.h"
#include "storage/Ansi.h"
#include "storage/RecordFile.h"
#include "storage/SchedaLezione.h"
#include "storage/Text.h"

QString participantEntry(const TSchedaIscritto& member)
{
    return member.Nominativo + QStringLiteral(" (cel. ") + member.Cellulare + QLatin1Char(')');
}

QString participantsWithEntry(const QString& participants, const QString& entry)
{
    const QString before = trimBlanks(participants);
    if (before.isEmpty())
        return entry;
    return before + QStringLiteral("\n\r") + entry;
}

bool awaitsConfirmation(QByteArrayView lessonRecord)
{
    static const int confirmation = TSchedaLezione::fieldIndex(&TSchedaLezione::Confermata);
    return yesNoValue(fromAnsi(TSchedaLezione::storedText(lessonRecord, confirmation))) == false;
}

LineTable unconfirmedLessonLines(const QString& path)
{
    LineTable lines;
    try {
        collectLines(path, LineKind::Lesson, [](QByteArrayView lesson) {
            return awaitsConfirmation(lesson) ? ListVerdict::List : ListVerdict::Skip;
        }, lines);
    } catch (const RecordFileError&) {
        // The list shows what was read before the failure, without a message.
    }
    return lines;
}
