#pragma once

#include <QString>
#include <QUrl>

#include <functional>

// Hands a target to the desktop, which opens it with its associated program:
// a full path or a "mailto:" address in double quotes, or a web address.
// When the desktop has no opener or its opener fails, a plain message says
// what could not be opened and, for a file, where it is.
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

// The message shown when `url` could not be opened.
QString openFailedMessage(const QUrl& url);

// The program that opens a target on a freedesktop system ("xdg-open");
// tests name one that is missing or fails.
void setDesktopOpener(const QString& program);
