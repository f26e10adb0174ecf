#include "storage/FileNames.h"

#include "storage/Text.h"

bool staysInItsFolder(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    // Both separators, whatever the system: a name typed on Linux may be used on Windows.
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

bool isPlainFileName(const QString& name)
{
    return staysInItsFolder(name) && !holdsHiddenCharacter(name);
}
