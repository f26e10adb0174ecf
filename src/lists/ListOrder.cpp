/*
 * Orders list lines by their whole text, comparing characters by code with a-z raised to A-Z.
 * comesBefore and sortLines work on strings, while listOrderRanks gives the same order for each
 * Windows-1252 byte and is built once, on its first call.
 */
#include "lists/ListOrder.h"

#include "storage/Ansi.h"

#include <algorithm>

namespace {
char16_t orderCode(QChar c)
{
    const char16_t u = c.unicode();
    return u >= u'a' && u <= u'z' ? char16_t(u - (u'a' - u'A')) : u;
}

std::array<std::uint8_t, 256> ranksOfBytes()
{
    std::array<char16_t, 256> codes{};
    for (int byte = 0; byte < 256; ++byte) {
        const char b = char(byte);
        codes[byte] = orderCode(fromAnsi(QByteArrayView(&b, 1)).at(0));
    }
    std::array<char16_t, 256> distinct = codes;
    std::sort(distinct.begin(), distinct.end());
    const auto end = std::unique(distinct.begin(), distinct.end());
    std::array<std::uint8_t, 256> ranks{};
    for (int byte = 0; byte < 256; ++byte)
        ranks[byte] = std::uint8_t(1 + (std::lower_bound(distinct.begin(), end, codes[byte]) - distinct.begin()));
    return ranks;
}
}

bool comesBefore(QStringView a, QStringView b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](QChar x, QChar y) { return orderCode(x) < orderCode(y); });
}

void sortLines(QStringList& lines)
{
    std::sort(lines.begin(), lines.end(), [](const QString& a, const QString& b) { return comesBefore(a, b); });
}

const std::array<std::uint8_t, 256>& listOrderRanks()
{
    static const std::array<std::uint8_t, 256> ranks = ranksOfBytes();
    return ranks;
}
