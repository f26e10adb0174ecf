#include "storage/Text.h"

namespace {
bool isBlank(QChar c)
{
    return c.unicode() <= 32;
}

bool isBlankByte(char c)
{
    return static_cast<unsigned char>(c) <= 32;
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
        if (QChar::category(char32_t(text[i].unicode())) == QChar::Other_Control)
            return true;
    }
    return false;
}

QString upperAsciiLetters(const QString& text)
{
    QString result = text;
    for (QChar& c : result) {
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
    const qsizetype caret = cursor - qMin(qsizetype(cursor), leadingBlanks);
    return int(qBound(qsizetype(0), caret, result.size()));
}

QString yesNoText(bool yes)
{
    return yes ? QStringLiteral(u"S\u00EC") : QStringLiteral(u"No");
}

std::optional<bool> yesNoValue(const QString& text)
{
    const QString value = trimBlanks(text);
    if (value == yesNoText(true))
        return true;
    if (value == yesNoText(false))
        return false;
    return std::nullopt;
}
