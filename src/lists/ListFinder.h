#pragma once

#include "lists/LineTable.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

// The find command of a result list ("Trova"), with the last search text the
// window keeps for it. Pressing it again and again with the same text walks
// through the matching lines in list order and wraps from the last to the
// first; a new text starts again at the first line.
class ListFinder {
public:
    // Forgets the last search text, as each showing of a window does.
    void reset() { m_lastText.clear(); }

    // The row to select after a find of `text` in `lines`, given the row
    // selected now (-1 for none). Nothing when the list has no line: the
    // search does not count then. A row that matches is selected; when none
    // matches, the selection stays where it was, or on the first line when
    // there was none.
    std::optional<int> find(const LineTable& lines, int selected, const QString& text);

    // Whether `line` holds `lowered`, comparing the letters A-Z as a-z only
    // (both Windows-1252 bytes).
    static bool lineMatches(QByteArrayView line, QByteArrayView lowered);

private:
    QString m_lastText;
};
