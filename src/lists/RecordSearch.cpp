#include "lists/RecordSearch.h"

#include "storage/Ansi.h"
#include "storage/Text.h"

namespace {
char lowerByte(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c;
}
}

RecordSearch::RecordSearch(StoredText storedText, const std::vector<FilterText>& filters) : m_storedText(storedText)
{
    for (const FilterText& filter : filters) {
        if (!trimBlanks(filter.typed).isEmpty())
            ++m_filled;
        const QString lowered = lowerAsciiLetters(filter.typed);
        // The fields hold Windows-1252 text: a character outside it occurs in
        // no field, and must not become the '?' that stands for it.
        // Such a filter, like an empty one, matches no field: it is not
        // looked for at all, so a search with nothing typed reads no field.
        const QByteArray bytes = toAnsi(lowered);
        if (!bytes.isEmpty() && fromAnsi(bytes) == lowered)
            m_needles.push_back({filter.field, bytes});
    }
}

bool RecordSearch::occursIn(QByteArrayView text, QByteArrayView lowered)
{
    if (lowered.isEmpty())
        return false;
    const qsizetype last = text.size() - lowered.size();
    for (qsizetype start = 0; start <= last; ++start) {
        qsizetype i = 0;
        while (i < lowered.size() && lowerByte(text[start + i]) == lowered[i])
            ++i;
        if (i == lowered.size())
            return true;
    }
    return false;
}

bool RecordSearch::accepts(QByteArrayView record) const
{
    if (m_filled == 0)
        return true;  // nothing typed lists every record
    int matches = 0;
    for (const Needle& needle : m_needles) {
        if (occursIn(m_storedText(record, needle.field), needle.lowered))
            ++matches;
    }
    return matches >= m_filled;
}
