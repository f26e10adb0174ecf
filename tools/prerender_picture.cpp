// Draws an SVG picture once, when the program is built, into raw pixels:
//   prerender_picture picture.svg picture.pixels
// The login window shows its logo as soon as the program starts; read from
// these pixels it needs neither the SVG renderer nor an image plugin, which
// together cost more than building the rest of the window. The picture is
// loaded exactly as a window would load the SVG, so the pixels are the ones
// the window would have drawn.

#include "shell/PrerenderedPixels.h"

#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char* argv[])
{
    // Nothing is shown; the platform only has to exist for the SVG renderer.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: prerender_picture picture.svg picture.pixels\n");
        return 2;
    }
    const QImage picture(QString::fromLocal8Bit(argv[1]));
    if (picture.isNull()) {
        std::fprintf(stderr, "prerender_picture: cannot read %s\n", argv[1]);
        return 1;
    }
    QSaveFile output(QString::fromLocal8Bit(argv[2]));
    if (!output.open(QIODevice::WriteOnly) || output.write(encodePrerenderedPicture(picture)) < 0 || !output.commit()) {
        std::fprintf(stderr, "prerender_picture: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
