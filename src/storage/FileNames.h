#pragma once

#include <QString>

// Whether a name that came from outside (typed, listed, read from a record)
// can only ever name a file directly inside its folder: not empty, not "." or
// "..", and without a path separator of any system.
bool isPlainFileName(const QString& name);
