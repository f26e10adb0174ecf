/*
 * Text rules shared by the record codecs and the typing code. Trimming counts a code of 32 or
 * below as blank, on characters and on Windows-1252 bytes alike, so both give the same result. The
 * file also detects characters that show nothing, changes case for ASCII letters only, places the
 * caret after leading blanks are dropped, and supplies the yes/no words of the lesson card.
 */
#include "storage/Text.h"

namespace {
bool isBlank(QChar c)
{
    // Controls and the space count as blanks; a non-breaking space (U+00A0) does not.
    return c.unicode() <= 32;
}

bool isBlankByte(char c)
{
    // The cast keeps bytes from 0x80 up, which are negative as char, from counting as blanks.
    return static_cast<unsigned char>(c) <= 32;
}

// The characters that Unicode lets show nothing by default
// (Default_Ignorable_Code_Point) and that are no format characters: the
// combining grapheme joiner, the Hangul fillers, the Khmer inherent vowels,
// the variation selectors, and code points kept for more of them.
struct CodeRange {
    char32_t first;
    char32_t last;
};
// Both ends of each range are included, and the list is searched one range after another.
constexpr CodeRange kIgnorableBeyondFormat[] = {
    {0x034F, 0x034F}, {0x115F, 0x1160}, {0x17B4, 0x17B5}, {0x180B, 0x180D}, {0x180F, 0x180F},
    {0x2065, 0x2065}, {0x3164, 0x3164}, {0xFE00, 0xFE0F}, {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFF8},
    {0xE0000, 0xE0FFF},
};

bool isHiddenCharacter(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:        // C0 with NUL, DEL, C1
    case QChar::Other_Format:         // zero-width ones, byte order mark, direction controls, soft hyphen
    case QChar::Separator_Line:       // U+2028
    case QChar::Separator_Paragraph:  // U+2029
    // Only a half left without its partner gets here, because holdsHiddenCharacter joins valid
    // pairs first.
    case QChar::Other_Surrogate:      // half of a pair, alone
        return true;
    default:
        break;
    }
    for (const CodeRange& range : kIgnorableBeyondFormat) {
        if (c >= range.first && c <= range.last)
            return true;
    }
    return false;
}
}

QString trimBlanks(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text.at(begin)))
        ++begin;
    while (end > begin && isBlank(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

QByteArrayView trimBlankBytes(QByteArrayView ansiText)
{
    qsizetype begin = 0;
    qsizetype end = ansiText.size();
    while (begin < end && isBlankByte(ansiText[begin]))
        ++begin;
    while (end > begin && isBlankByte(ansiText[end - 1]))
        --end;
    return ansiText.sliced(begin, end - begin);
}

bool holdsHiddenCharacter(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        // A plane-14 tag character arrives as two halves and matches the last range only after
        // they are joined into one code point.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        if (isHiddenCharacter(c))
            return true;
    }
    return false;
}

QString upperAsciiLetters(const QString& text)
{
    QString result = text;
    for (QChar& c : result) {
        // Letters outside a to z, such as à, stay as they are, and the length never changes.
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - ('a' - 'A'));
    }
    return result;
}

QString lowerAsciiLetters(const QString& text)
{
    QString result = text;
    for (QChar& c : result) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    }
    return result;
}

int caretAfterTypingRule(const QString& typed, int cursor, const QString& result)
{
    qsizetype leadingBlanks = 0;
    while (leadingBlanks < typed.size() && isBlank(typed.at(leadingBlanks)))
        ++leadingBlanks;
    // Blanks dropped before the cursor shift it left: for "  ab" with the cursor at 3, the caret
    // goes to 1. The qBound then clamps the caret into the result, for example when trailing
    // blanks were also cut.
    const qsizetype caret = cursor - qMin(qsizetype(cursor), leadingBlanks);
    return int(qBound(qsizetype(0), caret, result.size()));
}

QString yesNoText(bool yes)
{
    // U+00EC is one byte in Windows-1252, so "Sì" fits in Confermata's 3-byte array.
    return yes ? QStringLiteral(u"S\u00EC") : QStringLiteral(u"No");
}

std::optional<bool> yesNoValue(const QString& text)
{
    // The trimmed text must match exactly, so " Sì " gives true while "si" or "SÌ" gives nothing.
    const QString value = trimBlanks(text);
    if (value == yesNoText(true))
        return true;
    if (value == yesNoText(false))
        return false;
    return std::nullopt;
}
