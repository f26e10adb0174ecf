#pragma once

#include "storage/MemoText.h"

#include <QString>

// The rules of the lesson card that need no window.

// A start or end time left empty becomes "0:00"; anything else stays as typed.
QString normalisedTime(const QString& text);
// A total left empty becomes "0".
QString normalisedTotal(const QString& text);

inline constexpr int kParticipantsMax = 5000;

// The bytes that the participant list takes in its record field, given in
// its stored form (lines joined by CR LF). A list longer than
// kParticipantsMax would be cut, so it is not saved at all.
qsizetype participantsFieldBytes(const QString& stored);
