#include "members/ExpiredMembers.h"

#include "lists/ListScan.h"
#include "shell/FormatSettings.h"
#include "storage/Ansi.h"
#include "storage/RecordFile.h"
#include "storage/SchedaIscritto.h"

ExpiryVerdict expiryVerdict(QByteArrayView record, int dateField, const QDate& today, QChar dateSeparator)
{
    const std::optional<QDate> expiry =
        dateFromText(fromAnsi(TSchedaIscritto::storedText(record, dateField)), dateSeparator);
    if (!expiry)
        return ExpiryVerdict::Unreadable;
    return *expiry < today ? ExpiryVerdict::Expired : ExpiryVerdict::NotYet;
}

ExpiryList expiredMembers(const QString& path, LineKind kind, int dateField, const QDate& today, QChar dateSeparator)
{
    ExpiryList list;
    try {
        collectLines(path, kind, [&](QByteArrayView member) {
            switch (expiryVerdict(member, dateField, today, dateSeparator)) {
            case ExpiryVerdict::Expired:
                return ListVerdict::List;
            case ExpiryVerdict::Unreadable:
                ++list.unreadableDates;
                break;
            case ExpiryVerdict::NotYet:
                break;
            }
            return ListVerdict::Skip;
        }, list.lines);
    } catch (const RecordFileError&) {
        // The list shows what was read before the failure, without a message.
    }
    return list;
}

QString expiryCountLine(const ExpiryList& list)
{
    if (list.unreadableDates == 0)
        return QString();
    const qsizetype listed = list.lines.size();
    const QString count = QStringLiteral("Il presente riepilogo contiene %1 %2")
                              .arg(listed)
                              .arg(listed == 1 ? QStringLiteral("scheda") : QStringLiteral("schede"));
    const QString left = list.unreadableDates == 1
        ? QStringLiteral(" (1 scheda con data non leggibile esclusa)")
        : QStringLiteral(" (%1 schede con data non leggibile escluse)").arg(list.unreadableDates);
    return count + left;
}
