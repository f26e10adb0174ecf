/*
 * Counts, over every record of the member archive, how many medical-certificate and
 * membership-card expiry dates have passed and how many fall within the notice. countExpiries
 * scans the file in place and passes each record's two stored dates to countOne. countOne skips a
 * date that is absent and adds one to a single tally, chosen by expiryStanding.
 */
#include "members/ExpiryCounts.h"

#include "members/ExpiredMembers.h"
#include "storage/RecordFile.h"
#include "storage/SchedaIscritto.h"

#include <QFileInfo>

namespace {
void countOne(ExpiryCount& count, const std::optional<QDate>& expiry, const QDate& today)
{
    if (!expiry)
        return;
    switch (expiryStanding(*expiry, today)) {
    case ExpiryStanding::Expired:
        ++count.expired;
        break;
    case ExpiryStanding::ExpiringSoon:
        ++count.expiringSoon;
        break;
    case ExpiryStanding::Later:
        break;
    }
}
}  // namespace

std::optional<ExpiryCounts> countExpiries(const QString& path, const QDate& today, QChar dateSeparator)
{
    using M = TSchedaIscritto;
    // Opening would create the archive; a strip that only looks must not.
    if (!QFileInfo::exists(path))
        return ExpiryCounts{};
    // Static, so the two field indexes are worked out on the first call and reused by every later
    // call.
    static const int certificate = M::fieldIndex(&M::ScadenzaCertificato);
    static const int card = M::fieldIndex(&M::ScadenzaTessera);
    ExpiryCounts counts;
    try {
        RecordFile file(path, M::Size);
        file.open();
        file.scanInPlace([&](qint64, QByteArrayView member) {
            countOne(counts.certificates, storedExpiry(member, certificate, dateSeparator), today);
            countOne(counts.cards, storedExpiry(member, card, dateSeparator), today);
            return true;
        });
        file.close();
    } catch (const RecordFileError&) {
        // Any archive error throws away the partial tallies, so the caller gets nothing at all
        // rather than an undercount.
        return std::nullopt;
    }
    return counts;
}
