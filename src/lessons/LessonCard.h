#pragma once

#include <QString>

// The rules of the lesson card that need no window.

// A start or end time left empty becomes "0:00"; anything else stays as typed.
QString normalisedTime(const QString& text);
// A total left empty becomes "0".
QString normalisedTotal(const QString& text);

// The participant list is stored as lines joined by CR LF; the memo works with
// line feeds. Any line break of the record (CR LF, LF or CR alone) starts a line.
QString memoTextFromRecord(const QString& stored);
// Takes the memo's raw text: its paragraph and line separators count as line
// breaks, and everything else, no-break spaces included, is stored as it stands.
QString recordTextFromMemo(const QString& memo);
// The memo's length as the record counts it: a line break is two characters.
qsizetype storedLength(const QString& memo);
inline constexpr int kParticipantsMax = 5000;
