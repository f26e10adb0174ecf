/*
 * Registers the embedded resources once, and reads and keeps the picture-button style taken from
 * them.
 */
#include "shell/Resources.h"

#include <QFile>

// Q_INIT_RESOURCE names a function of the global namespace.
static void registerResources()
{
    Q_INIT_RESOURCE(zefirano);
}

void loadResources()
{
    static bool loaded = false;
    if (!loaded) {
        registerResources();
        loaded = true;
    }
}

const QString& pictureButtonStyle()
{
    static const QString style = [] {
        loadResources();
        QFile file(QStringLiteral(":/styles/picture_buttons.qss"));
        // A style file that cannot be opened gives an empty style, not an error.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }();
    return style;
}
