#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <vector>

// One filter field of a search window: the text as the user typed it and the
// record field it is looked for in.
struct FilterText {
    int field;  // index of the field in its record
    QString typed;
};

// The rule of the two search windows. A filter matches a record when its text
// as typed, with the letters A-Z taken as a-z, occurs anywhere in the field's
// text; an empty filter never matches. A record is listed when its number of
// matches reaches the number of filled filters (those whose text is not
// blank), which lists exactly the records every filled filter matches, and
// every record when none is filled. A filter of blanks alone is not filled
// but can match, and so can list a record another filter misses.
class RecordSearch {
public:
    // The field's text within a whole record, as its format reads it.
    using StoredText = QByteArrayView (*)(QByteArrayView record, int field);

    RecordSearch(StoredText storedText, const std::vector<FilterText>& filters);

    int filledCount() const { return m_filled; }
    bool accepts(QByteArrayView record) const;

private:
    struct Needle {
        int field;
        QByteArray lowered;  // Windows-1252, never empty
    };
    static bool occursIn(QByteArrayView text, QByteArrayView lowered);

    StoredText m_storedText;
    std::vector<Needle> m_needles;  // the filters that can match
    int m_filled = 0;
};
