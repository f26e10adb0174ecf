#include "members/ExpiredMembers.h"

#include "shell/FormatSettings.h"
#include "storage/Ansi.h"
#include "storage/SchedaIscritto.h"

ListVerdict expiryVerdict(QByteArrayView record, int dateField, const QDate& today, QChar dateSeparator)
{
    const std::optional<QDate> expiry =
        dateFromText(fromAnsi(TSchedaIscritto::storedText(record, dateField)), dateSeparator);
    if (!expiry)
        return ListVerdict::Stop;
    return *expiry < today ? ListVerdict::List : ListVerdict::Skip;
}
