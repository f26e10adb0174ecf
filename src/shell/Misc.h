#pragma once

#include <QString>
#include <QUrl>

#include <functional>

// Hands a target to the desktop, which opens it with its associated program:
// a full path or a "mailto:" address in double quotes, or a web address.
// The outcome is not examined.
class TMisc {
public:
    static void Open(const QString& sCommand);
};

// What the desktop is asked to open for an argument: the quotes around a path
// or a "mailto:" address are removed; a path becomes a file address.
QUrl desktopUrlFor(const QString& sCommand);

// Tests record what would be opened: the handler gets the argument as given.
using OpenHandler = std::function<void(const QString&)>;
void setOpenHandler(OpenHandler handler);
