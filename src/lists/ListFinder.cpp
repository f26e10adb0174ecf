#include "lists/ListFinder.h"

#include "storage/Ansi.h"
#include "storage/Text.h"

namespace {
char lowerByte(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c;
}
}

bool ListFinder::lineMatches(QByteArrayView line, QByteArrayView lowered)
{
    if (lowered.isEmpty())
        return false;
    const qsizetype last = line.size() - lowered.size();
    for (qsizetype start = 0; start <= last; ++start) {
        qsizetype i = 0;
        while (i < lowered.size() && lowerByte(line[start + i]) == lowered[i])
            ++i;
        if (i == lowered.size())
            return true;
    }
    return false;
}

std::optional<int> ListFinder::find(const LineTable& lines, int selected, const QString& text)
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
    // The lines are Windows-1252 bytes, one a character. A text holding a
    // character outside the code page is in no line, and its '?'s must not
    // meet a line's question marks.
    QByteArray loweredBytes = toAnsi(lowered);
    if (fromAnsi(loweredBytes) != lowered)
        loweredBytes.clear();
    const auto matches = [&](int row) { return lineMatches(lines.bytesAt(row), loweredBytes); };

    // A new search starts at the first line and tests it at once; a search
    // again starts at the selected line and tests it last, after a full round.
    const int start = searchAgain ? selected : 0;
    if (!searchAgain && matches(0))
        return 0;
    for (int step = 1; step <= count; ++step) {
        const int row = (start + step) % count;
        if (matches(row))
            return row;
    }
    return selected;
}
