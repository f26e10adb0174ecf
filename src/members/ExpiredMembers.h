#pragma once

#include "reports/ListScan.h"

#include <QByteArrayView>
#include <QChar>
#include <QDate>

// The rule of the two expiry lists: a member is listed when the date in the
// list's expiry field, read in the program's date form, is earlier than
// today; a certificate or card that expires today is not yet listed. A date
// that does not read ends the list there.
ListVerdict expiryVerdict(QByteArrayView record, int dateField, const QDate& today, QChar dateSeparator);
