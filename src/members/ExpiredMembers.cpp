/*
 * Reads expiry dates out of member records and sorts them as passed, due within the notice, or
 * later. expiredMembers scans a member file through collectLines, listing each record whose
 * standing matches the scope and counting those whose date does not read. expiryCountLine turns
 * that count into the line under the list.
 */
#include "members/ExpiredMembers.h"

#include "lists/ListScan.h"
#include "shell/FormatSettings.h"
#include "storage/RecordFile.h"
#include "storage/SchedaIscritto.h"

#include <atomic>

std::optional<QDate> storedExpiry(QByteArrayView record, int dateField, QChar dateSeparator)
{
    return dateFromAnsiText(TSchedaIscritto::storedText(record, dateField), dateSeparator);
}

ExpiryVerdict expiryVerdict(QByteArrayView record, int dateField, const QDate& today, QChar dateSeparator)
{
    const std::optional<QDate> expiry = storedExpiry(record, dateField, dateSeparator);
    if (!expiry)
        return ExpiryVerdict::Unreadable;
    // A date equal to today is NotYet: with today 10 March, an expiry of 10 March is not expired,
    // but 9 March is.
    return *expiry < today ? ExpiryVerdict::Expired : ExpiryVerdict::NotYet;
}

QDate expiryNoticeEnd(const QDate& today)
{
    return today.addDays(kExpiryNoticeDays);
}

ExpiryStanding expiryStanding(const QDate& expiry, const QDate& today)
{
    if (expiry < today)
        return ExpiryStanding::Expired;
    // With today 1 March and 30 days' notice the end is 31 March: 1 to 31 March, both included, is
    // ExpiringSoon, and 1 April is Later.
    return expiry <= expiryNoticeEnd(today) ? ExpiryStanding::ExpiringSoon : ExpiryStanding::Later;
}

ExpiryList expiredMembers(const QString& path, LineKind kind, int dateField, ExpiryScope scope, const QDate& today,
                          QChar dateSeparator)
{
    const ExpiryStanding listed = scope == ExpiryScope::Expired ? ExpiryStanding::Expired : ExpiryStanding::ExpiringSoon;
    ExpiryList list;
    // Counted from the two halves of a large file at once.
    std::atomic<qint64> unreadableDates = 0;
    try {
        collectLines(
            path, kind, [&](QByteArrayView member) {
                const std::optional<QDate> expiry = storedExpiry(member, dateField, dateSeparator);
                if (!expiry) {
                    unreadableDates.fetch_add(1, std::memory_order_relaxed);
                    return ListVerdict::Skip;
                }
                return expiryStanding(*expiry, today) == listed ? ListVerdict::List : ListVerdict::Skip;
            },
            list.lines);
    } catch (const RecordFileError&) {
        // The list shows what was read before the failure, without a message.
    }
    // Read once the scan has ended; after a read failure it still holds the dates counted up to
    // that point.
    list.unreadableDates = unreadableDates;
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
    // With 2 left out this reads " (2 schede con data non leggibile escluse)" after the count of
    // listed cards.
    const QString left = list.unreadableDates == 1
        ? QStringLiteral(" (1 scheda con data non leggibile esclusa)")
        : QStringLiteral(" (%1 schede con data non leggibile escluse)").arg(list.unreadableDates);
    return count + left;
}
