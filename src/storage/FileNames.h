#pragma once

#include <QString>

// Whether a name can only ever name an entry directly inside its folder: not
// empty, not "." or "..", and without a path separator of any system. A name
// listed from the folder itself always is one.
bool staysInItsFolder(const QString& name);

// Whether a name that came from outside (typed, read from a record, chosen in
// a dialog) is fit to become a file of the program's folders and to be handed
// to the system: it stays in its folder and holds no hidden character (see
// holdsHiddenCharacter in storage/Text.h).
bool isPlainFileName(const QString& name);
