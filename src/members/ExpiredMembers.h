#pragma once

#include "reports/ListScan.h"

#include <QByteArrayView>
#include <QChar>
#include <QDate>
#include <QString>
#include <QStringList>

// The rule of the two expiry lists: a member is listed when the date in the
// list's expiry field, read in the program's date form, is earlier than
// today; a certificate or card that expires today is not yet listed. A date
// that does not read ends the list there.
ListVerdict expiryVerdict(QByteArrayView record, int dateField, const QDate& today, QChar dateSeparator);

// The expiry list of the member archive at `path`: the line of every member
// whose date in `dateField` has passed, in file order. A date that does not
// read, or a failed read, ends the list there without a message, keeping the
// lines before it.
QStringList expiredMemberLines(const QString& path, LineKind kind, int dateField, const QDate& today,
                               QChar dateSeparator);
