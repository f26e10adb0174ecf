#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <cstdint>

// The order of a sorted result list: the whole text, character by character
// by character code, with the letters a-z taken as A-Z and no other case
// folding (an accented capital comes after every letter a-z and A-Z).
bool comesBefore(QStringView a, QStringView b);

// Puts the lines in that order, all at once.
void sortLines(QStringList& lines);

// The same order on the Windows-1252 bytes of the lines: each byte's rank,
// from 1 up, by the code of its character with a-z taken as A-Z. Comparing
// two lines rank by rank (a line before its longer twins) orders them as
// comesBefore orders their texts, since each byte is one character.
const std::array<std::uint8_t, 256>& listOrderRanks();
