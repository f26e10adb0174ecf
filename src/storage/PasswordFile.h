#pragma once

#include <QString>

#include <optional>

// The access password, kept scrambled as "Valore" of section "Accesso" in the
// INI file "unins000.dll" of the program folder.
namespace PasswordFile {

QString path();

// The form in which a password is stored and compared: blanks at both ends
// removed, a-z turned into A-Z.
QString normalise(const QString& typed);

// The stored password, unscrambled and trimmed; empty when the file or the key
// is missing. Nothing when the file cannot be read or its value is not hex.
std::optional<QString> readStored();

// Normalises, scrambles and writes the password, replacing the file whole so
// that a failed write leaves the old password in place. False on failure.
bool store(const QString& password);

}
