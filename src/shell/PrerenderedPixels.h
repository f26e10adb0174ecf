#pragma once

#include <QByteArray>
#include <QImage>

// Pictures drawn from their SVG when the program is built (tool
// prerender_picture) are kept as raw premultiplied ARGB32 pixels behind a
// small header: "ZPX1", width, height (32 bits each, in the machine's byte
// order). Such a picture is shown without the SVG renderer or an image
// plugin, which is what the first window needs to appear at once.
QByteArray encodePrerenderedPicture(const QImage& picture);
// A null image when `data` is not a whole encoded picture.
QImage decodePrerenderedPicture(const QByteArray& data);
