/*
 * Locates the member archive and the photo folder under the program folder, and reads and writes
 * member photos. readPhoto keeps a JPEG's own bytes beside the decoded picture. photoBytes hands
 * those bytes back while the shown image is still that same picture, so an untouched photo is
 * rewritten byte for byte. Both writePhoto and writePictureAs end in writeWholeFile.
 */
#include "members/MemberFiles.h"

#include "storage/ProgramFolder.h"
#include "storage/Text.h"
#include "storage/WholeFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>

namespace {
// A null picture returns false before writeWholeFile is called. Otherwise the picture is encoded
// in the given format straight into the output device.
bool writeWhole(const QImage& picture, const QString& path, const QByteArray& format)
{
    if (picture.isNull())
        return false;
    return writeWholeFile(path, [&](QIODevice& out) { return picture.save(&out, format.constData()); }, nullptr);
}
}

QString memberArchivePath()
{
    return programFolder() + QStringLiteral("Archivio_Iscritti.pro");
}

QString photoFolder()
{
    return programFolder() + QStringLiteral("Anagrafica");
}

std::optional<QString> photoPathFor(const QString& positionText)
{
    // The file name is rebuilt from the parsed number, not copied from the label's text.
    const std::optional<qint64> position = positionFromText(positionText);
    if (!position)
        return std::nullopt;
    return photoFolder() + QStringLiteral("/Scheda_Iscritto_") + QString::number(*position)
        + QStringLiteral(".jpg");
}

std::optional<QImage> readPicture(const QString& path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    QImage picture = reader.read();
    if (picture.isNull())
        return std::nullopt;
    return picture;
}

std::optional<PhotoFile> readPhoto(const QString& path)
{
    // A photo is some hundred kilobytes; a file far larger is read as a
    // picture but its bytes are not kept.
    constexpr qint64 KeptBytesLimit = qint64(32) << 20;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Above 32 MiB (32 << 20 bytes), the picture is decoded straight from disk and its bytes are
    // not kept. jpeg then stays empty, so photoBytes will encode it afresh.
    if (file.size() > KeptBytesLimit) {
        std::optional<QImage> picture = readPicture(path);
        return picture ? std::optional<PhotoFile>(PhotoFile{*picture, QByteArray()}) : std::nullopt;
    }
    PhotoFile photo{QImage(), file.readAll()};
    QBuffer buffer(&photo.jpeg);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    // The reader forgets the format once it has read the picture.
    const bool isJpeg = reader.format() == QByteArrayLiteral("jpeg");
    photo.picture = reader.read();
    if (photo.picture.isNull())
        return std::nullopt;
    // A picture in any other format keeps no bytes, so a later save re-encodes it as JPEG for the
    // .jpg photo file.
    if (!isJpeg)
        photo.jpeg.clear();
    return photo;
}

QByteArray photoBytes(const QImage& shown, const PhotoFile* readFrom)
{
    if (shown.isNull())
        return QByteArray();
    // Equal keys: the same picture, not changed since it was read.
    if (readFrom && !readFrom->jpeg.isEmpty() && shown.cacheKey() == readFrom->picture.cacheKey())
        return readFrom->jpeg;
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    // A failed encoding yields empty bytes, which writePhoto then refuses.
    if (!shown.save(&buffer, "JPG"))
        return QByteArray();
    return jpeg;
}

bool writePhoto(const QByteArray& jpeg, const QString& path)
{
    // Empty bytes, or a folder that cannot be made, fail before the file is touched.
    if (jpeg.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    return writeWholeFile(path, jpeg, nullptr);
}

bool writePictureAs(const QImage& picture, const QString& path)
{
    const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    // The lower-cased extension is the format name, so "Foto.JPG" is written as jpg. A name with
    // no extension fails.
    if (format.isEmpty() || !QImageWriter::supportedImageFormats().contains(format))
        return false;
    return writeWhole(picture, path, format);
}
