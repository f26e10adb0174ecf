/*
 * Blank-only times and totals get defaults, while text with content comes back as typed and
 * untrimmed. For example, "  " becomes "0:00" and " 9:30" stays " 9:30".
 */
#include "lessons/LessonCard.h"

#include "storage/Ansi.h"
#include "storage/Text.h"

#include <Qt>

QString normalisedTime(const QString& text)
{
    return trimBlanks(text).isEmpty() ? QStringLiteral("0:00") : text;
}

QString normalisedTotal(const QString& text)
{
    return trimBlanks(text).isEmpty() ? QStringLiteral("0") : text;
}

qsizetype participantsFieldBytes(const QString& stored)
{
    // The size counts bytes after toAnsi, not QString characters.
    return toAnsi(stored).size();
}
