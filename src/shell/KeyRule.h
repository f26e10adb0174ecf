#pragma once

#include <QString>

inline const QString kDigits = QStringLiteral("0123456789");
inline const QString kDigitsAndComma = QStringLiteral("0123456789,");

// Whether a key pressed in a field that takes only some characters reaches
// the field. Backspace, Delete, Left and Right do, and so does Enter, which the
// field's Enter chain handles; a key that types a character of `allowed` does;
// every other key (letters, blanks, signs, Tab, Home, End) is swallowed.
bool keyPassesFilter(int key, const QString& text, const QString& allowed);
