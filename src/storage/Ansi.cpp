#include "storage/Ansi.h"

#include <array>

namespace {

// Bytes 0x80-0x9F; every other byte is the Latin-1 character of the same code.
// The five holes of the code page keep their own code, so that no byte is lost
// on a read-write cycle.
constexpr std::array<char16_t, 32> HighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char16_t toUnicode(int byte)
{
    return byte >= 0x80 && byte <= 0x9F ? HighControlRange[byte - 0x80] : char16_t(byte);
}

// Everything the code page holds lies below U+2200, so a flat table indexed by
// the UTF-16 unit answers each character in one step; 0 means "not representable"
// (byte 0 itself is handled before the lookup).
constexpr int ReverseLimit = 0x2200;

struct Reverse {
    std::array<unsigned char, ReverseLimit> byteOf{};
    constexpr Reverse()
    {
        for (int b = 1; b < 256; ++b)
            byteOf[toUnicode(b)] = static_cast<unsigned char>(b);
    }
};

constexpr Reverse reverse;

}  // namespace

QByteArray toAnsi(const QString& text)
{
    return toAnsi(text, '?');
}

QByteArray toAnsi(const QString& text, char replacement)
{
    QByteArray out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = text.at(i).unicode();
        if (u == 0) {
            out.append('\0');
            continue;
        }
        if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(text.at(i + 1).unicode())) {
            // One character outside the BMP: one replacement, not two.
            ++i;
            out.append(replacement);
            continue;
        }
        const unsigned char b = u < ReverseLimit ? reverse.byteOf[u] : 0;
        out.append(b != 0 ? static_cast<char>(b) : replacement);
    }
    return out;
}

QString fromAnsi(QByteArrayView bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* dst = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        dst[i] = QChar(toUnicode(static_cast<unsigned char>(bytes[i])));
    return out;
}
