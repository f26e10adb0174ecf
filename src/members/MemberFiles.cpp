#include "members/MemberFiles.h"

#include "storage/ProgramFolder.h"
#include "storage/Text.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

namespace {
bool writeWhole(const QImage& picture, const QString& path, const QByteArray& format)
{
    if (picture.isNull())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!picture.save(&file, format.constData())) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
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
    const std::optional<int> position = positionFromText(positionText);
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

bool writePhoto(const QImage& photo, const QString& path)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    return writeWhole(photo, path, QByteArrayLiteral("JPG"));
}

bool writePictureAs(const QImage& picture, const QString& path)
{
    const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    if (format.isEmpty() || !QImageWriter::supportedImageFormats().contains(format))
        return false;
    return writeWhole(picture, path, format);
}
