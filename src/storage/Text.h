#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

// Removes blanks at both ends, where a blank is a space or any control
// character (code 0 to 32): the trimming rule of the record formats and of the
// password, which differs from QString::trimmed on characters such as U+00A0.
QString trimBlanks(const QString& text);
// The same rule on windows-1252 text, whose codes 0 to 32 are the same
// characters: a view into `ansiText`.
QByteArrayView trimBlankBytes(QByteArrayView ansiText);

// Whether the text holds a character that shows nothing of itself: a control
// character (C0 with NUL, DEL, C1), a format character (the zero-width space,
// joiners and word joiner, the byte order mark, the soft hyphen, the
// direction marks, embeddings, overrides and isolates), the line or paragraph
// separator, or another character that Unicode shows as nothing by default
// (variation selectors, fillers). Names that people read, and that the system
// is handed, must not hold one: a NUL cuts a name short where the system
// reads it, the others make names that look alike but differ, or show a name
// in another order than it has.
bool holdsHiddenCharacter(QStringView text);

// Turns the letters a-z into A-Z and leaves every other character, accented
// letters included, as it is.
QString upperAsciiLetters(const QString& text);
// Turns the letters A-Z into a-z and leaves every other character as it is.
QString lowerAsciiLetters(const QString& text);

// Where the caret goes when a typing rule that trims blanks at both ends
// replaces the text `typed` (caret at `cursor`) with `result`: where the user
// was typing, less the blanks removed in front of it, within the new text.
int caretAfterTypingRule(const QString& typed, int cursor, const QString& result);

// A yes-or-no field as records store it: "Sì" or "No".
QString yesNoText(bool yes);
// The value of a stored yes-or-no field, blanks at both ends ignored; nothing
// for any other text.
std::optional<bool> yesNoValue(const QString& text);
