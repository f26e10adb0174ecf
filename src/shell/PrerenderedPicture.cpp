/*
 * Loads a named picture. At ratio 1 it comes from the build-time pixels in ":/prerendered/",
 * decoded without an image plugin; at any other ratio it is drawn from the SVG at the scaled size.
 * A missing or damaged pixel resource falls back to the SVG.
 */
#include "shell/PrerenderedPicture.h"

#include "shell/PrerenderedPixels.h"
#include "shell/Resources.h"

#include <QImageReader>
#include <QResource>

namespace {
QString svgPath(QStringView name)
{
    return QStringLiteral(":/pictures/") + name + QStringLiteral(".svg");
}

QPixmap drawnAt(QStringView name, qreal ratio)
{
    QImageReader reader(svgPath(name));
    // For example, a 32×32 SVG at ratio 1.5 is read at 48×48 and tagged 1.5, so it still lays out
    // at 32×32 points.
    reader.setScaledSize((QSizeF(reader.size()) * ratio).toSize());
    QImage picture = reader.read();
    picture.setDevicePixelRatio(ratio);
    return QPixmap::fromImage(picture);
}
}

QPixmap prerenderedPicture(QStringView name, qreal ratio)
{
    loadResources();
    if (!qFuzzyCompare(ratio, 1.0))
        return drawnAt(name, ratio);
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
    return QPixmap(svgPath(name));
}
