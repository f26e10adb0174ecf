#pragma once

#include <QString>

// The control character of an Italian tax code (codice fiscale): the first
// fifteen characters, weighed by position, select the letter that the
// sixteenth must be. Nothing else of the code (name letters, birth date,
// place) is examined. Takes the code in capitals; true when it is sixteen
// characters long and ends with the right letter. A character outside the
// range 0-Z among the first fifteen makes the code wrong.
bool ControllaCodFisc(const QString& code);
