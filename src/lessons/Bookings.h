#pragma once

#include "lists/LineTable.h"
#include "storage/SchedaIscritto.h"

#include <QByteArrayView>
#include <QChar>
#include <QDate>
#include <QString>
#include <QStringList>

// Bookings: members imported into a lesson's participant list, and the
// lessons that still wait for confirmation.

// A member as a participant entry: "Name (cel. number)".
QString participantEntry(const TSchedaIscritto& member);

// The participant list after an import, given the list as stored (lines
// joined by line breaks): the old text without blanks and line breaks at
// its ends, then a line feed and a carriage return, then the entry; the entry
// alone when the list was empty. Read back as lines, the entry stands after
// one empty line.
QString participantsWithEntry(const QString& participants, const QString& entry);

// The question asked before booking `member` into a lesson held on
// `lessonDay` (today, for a lesson with no date yet): whether to add the
// participant anyway when the medical certificate expires before that day,
// or the membership card has expired by today; both in one question when
// both. Empty when neither has, and for a date that does not read, which
// the booking passes over as the expiry lists do.
QString expiredBookingQuestion(const TSchedaIscritto& member, const QDate& lessonDay, const QDate& today,
                               QChar dateSeparator);

// Whether a lesson record waits for confirmation: its confirmation field,
// blanks at both ends removed, is exactly "No" (an empty or unknown value is
// not "No").
bool awaitsConfirmation(QByteArrayView lessonRecord);

// The lessons-to-confirm list of the course file at `path`: the lesson line
// of every lesson that awaits confirmation, in file order. A failed read
// ends the list there, keeping the lines before it.
LineTable unconfirmedLessonLines(const QString& path);
