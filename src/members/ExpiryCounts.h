#pragma once

#include <QChar>
#include <QDate>
#include <QString>

#include <optional>

// How many members have a date that has passed, and how many one that falls
// within the notice (ExpiredMembers.h), for one expiry field.
struct ExpiryCount {
    qint64 expired = 0;
    qint64 expiringSoon = 0;

    friend bool operator==(const ExpiryCount&, const ExpiryCount&) = default;
};

// The counts of the desk's expiry strip, over the medical certificates and
// the membership cards of the member archive.
struct ExpiryCounts {
    ExpiryCount certificates;
    ExpiryCount cards;

    friend bool operator==(const ExpiryCounts&, const ExpiryCounts&) = default;
};

// Counts the archive at `path` by the rule of the expiry lists, so that a
// count and the list behind it always agree: a date that does not read is
// passed over and counted nowhere. Each block of records is read under the
// archive's shared lock, so a record being saved is never seen torn; the
// archive is read only, and a missing one counts nothing without being
// created. Nothing when the archive cannot be read. Safe on any thread.
std::optional<ExpiryCounts> countExpiries(const QString& path, const QDate& today, QChar dateSeparator);
