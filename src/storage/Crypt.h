#pragma once

#include <QString>

#include <optional>

// The reversible scrambler of the stored password. Each character's low 8 bits
// are combined with the high byte of a 16-bit running key and written as two
// upper-case hex digits; the key then advances from the scrambled byte, so the
// same steps undo it.
QString scramble(const QString& password);

// Gives back the password, or nothing when a pair is not hexadecimal. An odd
// last character is ignored.
std::optional<QString> unscramble(const QString& stored);

// Whether the stored form can keep the password: at most 255 characters, each
// with a code from 0 to 255.
bool isStorablePassword(const QString& password);
