#pragma once

#include "export/ArchiveExport.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <limits>
#include <vector>

// The rows of an export grid: one row per record, the cells trimmed of blanks
// and control characters at both ends. An archive of a hundred thousand
// members must fit in memory many times over, so the loaded texts are kept
// once, packed, in the archive's own code page; a cell the user edits keeps
// its edited text beside them.
class ArchiveTable {
public:
    ArchiveTable(int columnCount, int rowCount);
    // The table of an archive with more records than a grid has rows: the
    // empty rows of an empty grid, and an export of it is refused, since it
    // would leave records out.
    static ArchiveTable tooLargeForGrid(int columnCount);

    int rowCount() const { return m_rowCount; }
    bool archiveTooLarge() const { return m_archiveTooLarge; }
    int columnCount() const { return m_columnCount; }
    // Rows filled from records, from the first; they are numbered, the rest
    // are empty.
    int loadedRows() const { return m_loadedRows; }

    // Fills the next row from a record: the stored text of each column's
    // field, trimmed. Only the fields shown are read, and none is decoded.
    void appendLoadedRow(QByteArrayView record, const ArchiveExport& archive);

    // A cell (both 0-based; columns are the exported ones) as the grid shows it.
    QString text(int row, int column) const;
    // The user's edit of a cell.
    void setText(int row, int column, const QString& text);
    // A cell as the export writes it: in windows-1252, trimmed. The bytes lie
    // in the table, or in `edited` for a cell the user edited.
    QByteArrayView exportText(int row, int column, QByteArray& edited) const;
    // The same cell for the typed workbook: in UTF-8, trimmed, so that an
    // edit holding what windows-1252 cannot hold is kept whole. The bytes lie
    // in the table when they are ASCII, else in `converted`.
    QByteArrayView workbookText(int row, int column, QByteArray& converted) const;

private:
    qsizetype cellIndex(int row, int column) const { return qsizetype(row) * m_columnCount + column; }
    QByteArrayView loadedBytes(int row, int column) const;

    int m_columnCount;
    int m_rowCount;
    int m_loadedRows = 0;
    bool m_archiveTooLarge = false;
    QByteArray m_texts;                // the loaded cells, one after the other
    std::vector<qsizetype> m_cellEnds;  // where each loaded cell ends in m_texts
    QHash<qsizetype, QString> m_edited;
};

// The most rows a grid can have: its rows are numbered with an int.
inline constexpr qint64 kMaxGridRows = std::numeric_limits<int>::max();

// The grid of an archive: the records of `path` (opened, created empty when
// missing, and closed again) one per row. Nothing is reported: an archive that
// holds no record, or that cannot be opened, gives kEmptyGridRows empty rows;
// a read that fails leaves the rows from there on empty. An archive of more
// than kMaxGridRows records is not loaded: its table is tooLargeForGrid().
ArchiveTable loadArchiveTable(const QString& path, const ArchiveExport& archive);
