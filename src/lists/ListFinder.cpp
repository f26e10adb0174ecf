#include "lists/ListFinder.h"

#include "storage/Text.h"

namespace {
char16_t lowerCode(QChar c)
{
    const char16_t u = c.unicode();
    return u >= u'A' && u <= u'Z' ? char16_t(u + (u'a' - u'A')) : u;
}
}

bool ListFinder::lineMatches(QStringView line, QStringView lowered)
{
    if (lowered.isEmpty())
        return false;
    const qsizetype last = line.size() - lowered.size();
    for (qsizetype start = 0; start <= last; ++start) {
        qsizetype i = 0;
        while (i < lowered.size() && lowerCode(line[start + i]) == lowered[i].unicode())
            ++i;
        if (i == lowered.size())
            return true;
    }
    return false;
}

std::optional<int> ListFinder::find(const QStringList& lines, int selected, const QString& text)
{
    const int count = int(lines.size());
    if (count == 0)
        return std::nullopt;
    if (selected < 0 || selected >= count)
        selected = 0;
    // The text is not trimmed: a blank typed is a blank looked for.
    const QString lowered = lowerAsciiLetters(text);
    const bool searchAgain = lowered == m_lastText;
    m_lastText = lowered;

    // A new search starts at the first line and tests it at once; a search
    // again starts at the selected line and tests it last, after a full round.
    const int start = searchAgain ? selected : 0;
    if (!searchAgain && lineMatches(lines.at(0), lowered))
        return 0;
    for (int step = 1; step <= count; ++step) {
        const int row = (start + step) % count;
        if (lineMatches(lines.at(row), lowered))
            return row;
    }
    return selected;
}
