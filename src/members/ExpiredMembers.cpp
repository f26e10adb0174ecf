#include "members/ExpiredMembers.h"

#include "shell/FormatSettings.h"
#include "storage/Ansi.h"
#include "storage/RecordFile.h"
#include "storage/SchedaIscritto.h"

ListVerdict expiryVerdict(QByteArrayView record, int dateField, const QDate& today, QChar dateSeparator)
{
    const std::optional<QDate> expiry =
        dateFromText(fromAnsi(TSchedaIscritto::storedText(record, dateField)), dateSeparator);
    if (!expiry)
        return ListVerdict::Stop;
    return *expiry < today ? ListVerdict::List : ListVerdict::Skip;
}

QStringList expiredMemberLines(const QString& path, LineKind kind, int dateField, const QDate& today,
                               QChar dateSeparator)
{
    QStringList lines;
    try {
        collectLines(path, kind, [&](QByteArrayView member) {
            return expiryVerdict(member, dateField, today, dateSeparator);
        }, lines);
    } catch (const RecordFileError&) {
        // The list shows what was read before the failure, without a message.
    }
    return lines;
}
