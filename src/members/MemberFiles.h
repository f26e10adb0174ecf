#pragma once

#include "storage/CardNavigation.h"

#include <QByteArray>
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

// A member's photo as read from its file: the picture, and the file's own
// bytes when they are a JPEG (empty otherwise).
struct PhotoFile {
    QImage picture;
    QByteArray jpeg;
};
// Nothing when the file is missing or holds no picture.
std::optional<PhotoFile> readPhoto(const QString& path);

// The bytes of the photo file for the picture shown: the bytes it was read
// from when it is that very picture, unchanged, so that a photo the user did
// not touch is not compressed again at each save; a fresh JPEG encoding
// otherwise. Empty when the picture cannot be encoded.
QByteArray photoBytes(const QImage& shown, const PhotoFile* readFrom);

// Writes a member photo's JPEG bytes, creating the photo folder with its
// parents when missing and replacing the file whole. False when anything
// fails; the old file is then left as it was.
bool writePhoto(const QByteArray& jpeg, const QString& path);

// Writes a picture to a file chosen by the user, in the format its extension
// names ("jpg", "bmp", "png", ...). False when the extension names no format
// the platform can write, or the file cannot be written.
bool writePictureAs(const QImage& picture, const QString& path);
