/*
 * Lets the user export a picture to a file of their choice, adding ".jpg" to a name typed without
 * an extension.
 */
#include "members/PhotoExport.h"

#include "members/MemberFiles.h"
#include "shell/FileDialogs.h"

#include <QFileInfo>
#include <QImage>

bool exportPicture(QWidget* parent, const QImage& picture)
{
    QString chosen = askSaveFileName(parent, QStringLiteral("Selezionare la cartella in cui si desidera salvare il file Jpeg."),
                                     QStringLiteral("File Jpeg (*.jpg)"), QStringLiteral("Foto.jpg"));
    // Cancelling counts as success, so the caller shows no error.
    if (chosen.isEmpty())
        return true;
    if (QFileInfo(chosen).suffix().isEmpty())
        chosen += QStringLiteral(".jpg");
    return writePictureAs(picture, chosen);
}
