#pragma once

#include <QString>

// The rules of the lesson card that need no window.

// A start or end time left empty becomes "0:00"; anything else stays as typed.
QString normalisedTime(const QString& text);
// A total left empty becomes "0".
QString normalisedTotal(const QString& text);

// Whether a key reaches the total field: Backspace, Delete, Left, Right and
// the digits do; everything else (letters, blanks, signs, Tab, Home, End) is swallowed.
bool totalAcceptsKey(int key, const QString& text);

// The participant list is stored as lines joined by CR LF; the memo works with
// line feeds. Any line break of the record (CR LF, LF or CR alone) starts a line.
QString memoTextFromRecord(const QString& stored);
QString recordTextFromMemo(const QString& memo);
// The memo's length as the record counts it: a line break is two characters.
qsizetype storedLength(const QString& memo);
inline constexpr int kParticipantsMax = 5000;

// What a record-arrow command does, given the record count of the course file
// and the position on the card (0 for a new card).
enum class LessonCommand { First, Previous, Next, Last };
struct NavigationStep {
    enum Kind { Show, EmptyArchive, Nothing };
    Kind kind;
    int position = 0;            // the lesson to show, for Show
    bool clearsPosition = false;  // for EmptyArchive: Next also empties the position
};
NavigationStep navigationStep(LessonCommand command, int count, int shown);
