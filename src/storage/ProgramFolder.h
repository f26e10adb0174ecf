#pragma once

#include <QString>

// The folder that holds the executable, with a trailing separator. Every data
// file of the program is named relative to it; the working directory plays no role.
QString programFolder();

// Tests point the program at a temporary folder. An empty path goes back to the
// executable's folder.
void setProgramFolder(const QString& folder);
