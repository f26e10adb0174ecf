/*
 * Builds the participant entry for a member and adds it to an existing list. Also tells whether a
 * stored lesson record, read as the record's last field, is still waiting for confirmation.
 */
#include "lessons/Participants.h"

#include "storage/Ansi.h"
#include "storage/SchedaLezione.h"
#include "storage/Text.h"

QString participantEntry(const TSchedaIscritto& member)
{
    return member.Nominativo + QStringLiteral(" (cel. ") + member.Cellulare + QLatin1Char(')');
}

QString participantsWithEntry(const QString& participants, const QString& entry)
{
    // Blank text or control characters at either end are dropped before the new entry goes on a
    // fresh line. An empty list gives the entry alone, with no leading break.
    const QString before = trimBlanks(participants);
    if (before.isEmpty())
        return entry;
    return before + QStringLiteral("\n\r") + entry;
}

bool awaitsConfirmation(QByteArrayView lessonRecord)
{
    // The confirmation is always the record's last field.
    static const int confirmation = TSchedaLezione::FieldCount - 1;
    return yesNoValue(fromAnsi(TSchedaLezione::storedText(lessonRecord, confirmation))) == false;
}
