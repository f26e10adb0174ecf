/*
 * Scrambles a password into hex text and back, using a 16-bit running key that both directions
 * advance the same way from the scrambled byte. Also checks whether a password fits that form.
 */
#include "storage/Crypt.h"

#include <cstdint>

namespace {
// Fixed for the life of every password file ever written: changing them makes
// stored passwords unreadable.
constexpr std::uint16_t kStartKey = 0x5A3C;
constexpr std::uint16_t kMultiplier = 0x3B1D;
constexpr std::uint16_t kAddend = 0x2F47;

constexpr int kMaxLength = 255;

std::uint16_t advance(std::uint16_t key, std::uint8_t scrambled)
{
    // The sum is widened to 32 bits before the multiply and masked back to 16, so the key wraps
    // modulo 65536.
    return static_cast<std::uint16_t>((static_cast<std::uint32_t>(key + scrambled) * kMultiplier + kAddend) & 0xFFFF);
}

std::uint8_t keyByte(std::uint16_t key)
{
    return static_cast<std::uint8_t>(key >> 8);
}

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}
}

QString scramble(const QString& password)
{
    static const char digits[] = "0123456789ABCDEF";
    QString out;
    out.reserve(password.size() * 2);
    std::uint16_t key = kStartKey;
    for (QChar c : password) {
        // Only the low 8 bits of each character are kept, so a character above 0xFF would not read
        // back the same; isStorablePassword reports such passwords.
        const auto scrambled = static_cast<std::uint8_t>((c.unicode() & 0xFF) ^ keyByte(key));
        out += QLatin1Char(digits[scrambled >> 4]);
        out += QLatin1Char(digits[scrambled & 0x0F]);
        key = advance(key, scrambled);
    }
    return out;
}

std::optional<QString> unscramble(const QString& stored)
{
    QString out;
    std::uint16_t key = kStartKey;
    for (qsizetype i = 0; i + 1 < stored.size(); i += 2) {
        const int high = hexValue(stored.at(i));
        const int low = hexValue(stored.at(i + 1));
        if (high < 0 || low < 0)
            return std::nullopt;
        // For example, the pair "A7" gives 10*16+7 = 167.
        const auto scrambled = static_cast<std::uint8_t>(high * 16 + low);
        out += QChar(static_cast<char16_t>(scrambled ^ keyByte(key)));
        // The key advances from the stored byte, not the decoded one, just as scramble does.
        key = advance(key, scrambled);
    }
    return out;
}

bool isStorablePassword(const QString& password)
{
    if (password.size() > kMaxLength)
        return false;
    for (QChar c : password) {
        if (c.unicode() > 0xFF)
            return false;
    }
    return true;
}
