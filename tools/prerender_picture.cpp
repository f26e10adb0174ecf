// Draws an SVG picture once, when the program is built:
//   prerender_picture picture.svg picture.pixels
//   prerender_picture picture.svg icon.png SIZE
// The login window shows its logo as soon as the program starts; read from
// raw pixels it needs neither the SVG renderer nor an image plugin, which
// together cost more than building the rest of the window. The picture is
// loaded exactly as a window would load the SVG, so the pixels are the ones
// the window would have drawn.
// The desktop's icon themes want the program's icon as PNG files of fixed
// sizes: SIZE draws the picture into a SIZE x SIZE square, centred, each
// size from the SVG, none scaled from another.

#include "shell/PrerenderedPixels.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSaveFile>

#include <cstdio>
#include <optional>

namespace {
std::optional<QImage> iconOfSize(const QString& svg, int size)
{
    QImageReader reader(svg);
    reader.setScaledSize(reader.size().scaled(size, size, Qt::KeepAspectRatio));
    const QImage picture = reader.read();
    if (picture.isNull())
        return std::nullopt;
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.drawImage((size - picture.width()) / 2, (size - picture.height()) / 2, picture);
    return icon;
}

bool save(const QString& path, const QByteArray& bytes)
{
    QSaveFile output(path);
    return output.open(QIODevice::WriteOnly) && output.write(bytes) == bytes.size() && output.commit();
}

QByteArray pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
}

int main(int argc, char* argv[])
{
    // Nothing is shown; the platform only has to exist for the SVG renderer.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const int size = argc == 4 ? QByteArray(argv[3]).toInt() : 0;
    if ((argc != 3 && argc != 4) || (argc == 4 && size <= 0)) {
        std::fprintf(stderr, "usage: prerender_picture picture.svg picture.pixels\n"
                             "       prerender_picture picture.svg icon.png SIZE\n");
        return 2;
    }
    const QString svg = QString::fromLocal8Bit(argv[1]);
    QByteArray bytes;
    if (size > 0) {
        const std::optional<QImage> icon = iconOfSize(svg, size);
        if (icon)
            bytes = pngBytes(*icon);
    } else {
        const QImage picture(svg);
        if (!picture.isNull())
            bytes = encodePrerenderedPicture(picture);
    }
    if (bytes.isEmpty()) {
        std::fprintf(stderr, "prerender_picture: cannot read %s\n", argv[1]);
        return 1;
    }
    if (!save(QString::fromLocal8Bit(argv[2]), bytes)) {
        std::fprintf(stderr, "prerender_picture: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
