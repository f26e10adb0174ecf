#include "shell/PrerenderedPicture.h"

#include "shell/PrerenderedPixels.h"
#include "shell/Resources.h"

#include <QResource>

QPixmap prerenderedPicture(QStringView name)
{
    loadResources();
    const QResource resource(QStringLiteral(":/prerendered/") + name + QStringLiteral(".pixels"));
    if (resource.isValid()) {
        // Stored uncompressed: the pixels are read in place.
        const QByteArray data = resource.compressionAlgorithm() == QResource::NoCompression
            ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), qsizetype(resource.size()))
            : resource.uncompressedData();
        const QImage picture = decodePrerenderedPicture(data);
        if (!picture.isNull())
            return QPixmap::fromImage(picture);
    }
    return QPixmap(QStringLiteral(":/pictures/") + name + QStringLiteral(".svg"));
}
