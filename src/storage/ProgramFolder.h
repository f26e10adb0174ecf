#pragma once

#include <QString>

#include <functional>

// The folder that holds the executable, with a trailing separator. Every data
// file of the program is named relative to it; the working directory plays no role.
QString programFolder();

// Tests point the program at a temporary folder. An empty path goes back to the
// executable's folder.
void setProgramFolder(const QString& folder);

// Whether the program can make files in its folder (a copy under /opt run by
// an account that does not own it cannot). Asked by making a file there and
// removing it: permissions alone do not tell, a read-only mount or an access
// list says otherwise.
bool programFolderWritable();

// Tests answer for the folder: a test run as root writes through any
// permission. The check gets the folder; empty: the real check again.
using FolderWritableCheck = std::function<bool(const QString& folder)>;
void setFolderWritableCheck(FolderWritableCheck check);
