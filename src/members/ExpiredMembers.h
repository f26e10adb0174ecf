#pragma once

#include "lists/LineTable.h"
#include "lists/ListLines.h"

#include <QByteArrayView>
#include <QChar>
#include <QDate>
#include <QString>

#include <optional>

// The rule of the two expiry lists: a member is listed when the date in the
// list's expiry field, read in the program's date form, is earlier than
// today; a certificate or card that expires today is not yet listed. A date
// that does not read (empty, or no day of the calendar) lists nothing, and
// is counted, so that the list can say it is not the whole archive.
enum class ExpiryVerdict { Expired, NotYet, Unreadable };

ExpiryVerdict expiryVerdict(QByteArrayView record, int dateField, const QDate& today, QChar dateSeparator);

// How many days ahead the desk is told of what is about to expire.
constexpr int kExpiryNoticeDays = 30;

// The last day of the notice that starts today: an expiry from today to this
// day, both included, is about to expire; today's expiry is not yet passed.
QDate expiryNoticeEnd(const QDate& today);

// Which members an expiry list or count is about.
enum class ExpiryScope {
    Expired,      // the date has passed
    ExpiringSoon  // the date falls from today to the end of the notice
};

// Where an expiry date stands on `today`: passed, within the notice, or later.
enum class ExpiryStanding { Expired,
                            ExpiringSoon,
                            Later };
ExpiryStanding expiryStanding(const QDate& expiry, const QDate& today);

// The date in the record's field `dateField`, when it reads as a date.
std::optional<QDate> storedExpiry(QByteArrayView record, int dateField, QChar dateSeparator);

struct ExpiryList {
    LineTable lines;          // of the expired members, in file order
    qint64 unreadableDates = 0;  // records left out because their date does not read
};

// The expiry list of the member archive at `path`: the line of every member
// whose date in `dateField` stands in `scope` today, past any record whose
// date does not read. A failed read ends the list there without a message,
// keeping the lines before it.
ExpiryList expiredMembers(const QString& path, LineKind kind, int dateField, ExpiryScope scope, const QDate& today,
                          QChar dateSeparator);

// The line an expiry list shows under itself when records were left out: the
// count line of the member search and how many dates did not read. Empty when
// every date read, and the list needs no such line.
QString expiryCountLine(const ExpiryList& list);
