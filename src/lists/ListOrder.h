#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The order of a sorted result list: the whole text, character by character
// by character code, with the letters a-z taken as A-Z and no other case
// folding (an accented capital comes after every letter a-z and A-Z).
bool comesBefore(QStringView a, QStringView b);

// Puts the lines in that order, all at once.
void sortLines(QStringList& lines);
