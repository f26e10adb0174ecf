#pragma once

#include "storage/CardNavigation.h"

#include <QImage>
#include <QString>

#include <optional>

// Where the member archive and the member photos lie in the program folder.

// "Archivio_Iscritti.pro".
QString memberArchivePath();

// The folder "Anagrafica", without a trailing separator.
QString photoFolder();

// The photo file of the record whose position label reads `positionText`:
// Anagrafica/Scheda_Iscritto_<n>.jpg. Nothing when the label is not a position,
// so no text from a label can lead anywhere else.
std::optional<QString> photoPathFor(const QString& positionText);

// Reads a picture in any format the platform knows (found from its content);
// nothing when the file is missing or unreadable.
std::optional<QImage> readPicture(const QString& path);

// Writes a member photo as JPEG, creating the photo folder with its parents
// when missing and replacing the file whole. False when anything fails; the
// old file is then left as it was.
bool writePhoto(const QImage& photo, const QString& path);

// Writes a picture to a file chosen by the user, in the format its extension
// names ("jpg", "bmp", "png", ...). False when the extension names no format
// the platform can write, or the file cannot be written.
bool writePictureAs(const QImage& picture, const QString& path);
