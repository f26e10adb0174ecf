/*
 * Finds the first record in a member file whose name, and cellular number when one is given, match
 * under comparisonKey. It returns that record with its position in the file.
 */
#include "stats/MemberLookup.h"

#include "stats/Attendance.h"
#include "storage/Ansi.h"
#include "storage/RecordFile.h"
#include "storage/Text.h"

std::optional<FoundMember> findMemberByName(const QString& path, const QString& name, const QString& cellular)
{
    using M = TSchedaIscritto;
    static const int nameField = M::fieldIndex(&M::Nominativo);
    static const int cellularField = M::fieldIndex(&M::Cellulare);
    // Both inputs are trimmed, converted with toAnsi and keyed, so they compare with the keys of
    // the stored fields.
    const QByteArray nameKey = comparisonKey(toAnsi(trimBlanks(name)));
    const QByteArray cellularKey = comparisonKey(toAnsi(trimBlanks(cellular)));
    // An empty name finds nobody, and the file is never opened. An empty cellular key accepts any
    // stored number.
    if (nameKey.isEmpty())
        return std::nullopt;

    std::optional<FoundMember> found;
    try {
        RecordFile file(path, M::Size);
        file.open();
        file.scanInPlace([&](qint64 position, QByteArrayView record) {
            if (comparisonKey(M::storedText(record, nameField)) != nameKey)
                return true;
            if (!cellularKey.isEmpty() && comparisonKey(M::storedText(record, cellularField)) != cellularKey)
                return true;
            found = FoundMember{M::fromBytes(record), position};
            // Returning false ends the scan at the first match.
            return false;
        });
        file.close();
    } catch (const RecordFileError&) {
        // What was read found nobody.
    }
    return found;
}
