/*
 * Encodes and decodes the prerendered picture format. Encoding converts to premultiplied ARGB32
 * and writes the header, then each row's width×4 bytes. Decoding checks the magic, the sizes and
 * the exact length before copying the pixels into a new image.
 */
#include "shell/PrerenderedPixels.h"

#include <cstring>

namespace {
constexpr char kMagic[4] = {'Z', 'P', 'X', '1'};
constexpr qsizetype kHeaderSize = sizeof kMagic + 2 * sizeof(quint32);
constexpr QImage::Format kFormat = QImage::Format_ARGB32_Premultiplied;
}

QByteArray encodePrerenderedPicture(const QImage& picture)
{
    const QImage pixels = picture.convertToFormat(kFormat);
    const quint32 size[2] = {quint32(pixels.width()), quint32(pixels.height())};
    QByteArray data;
    data.reserve(kHeaderSize + qsizetype(pixels.width()) * pixels.height() * 4);
    data.append(kMagic, sizeof kMagic);
    data.append(reinterpret_cast<const char*>(size), sizeof size);
    // Row by row: a QImage may pad its lines.
    for (int y = 0; y < pixels.height(); ++y)
        data.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), qsizetype(pixels.width()) * 4);
    return data;
}

QImage decodePrerenderedPicture(const QByteArray& data)
{
    if (data.size() < kHeaderSize || std::memcmp(data.constData(), kMagic, sizeof kMagic) != 0)
        return {};
    quint32 size[2];
    std::memcpy(size, data.constData() + sizeof kMagic, sizeof size);
    // Computed in 64 bits, so even 16384×16384×4 cannot overflow. The length must match exactly: a
    // 48×48 picture needs 9216 pixel bytes after the 12-byte header.
    const quint64 pixelBytes = quint64(size[0]) * size[1] * 4;
    if (size[0] == 0 || size[1] == 0 || size[0] > 16384 || size[1] > 16384
        || quint64(data.size() - kHeaderSize) != pixelBytes)
        return {};
    // A copy: the image must not outlive `data`.
    return QImage(reinterpret_cast<const uchar*>(data.constData() + kHeaderSize), int(size[0]), int(size[1]),
                  qsizetype(size[0]) * 4, kFormat)
        .copy();
}
