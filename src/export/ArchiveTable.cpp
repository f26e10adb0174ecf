/*
 * Holds an archive's cells for the export grid. The loaded field bytes are packed into one buffer
 * with an end offset for each cell, and the cells the user edited are kept apart in a map.
 * loadArchiveTable reads the record file and fills the rows in order through appendLoadedRow.
 * text, exportText and workbookText then take an edited cell over the loaded bytes, each in its
 * own encoding.
 */
#include "export/ArchiveTable.h"

#include "storage/Ansi.h"
#include "storage/RecordFile.h"
#include "storage/Text.h"

#include <exception>

ArchiveTable::ArchiveTable(int columnCount, int rowCount) : m_columnCount(columnCount), m_rowCount(rowCount)
{
}

ArchiveTable ArchiveTable::tooLargeForGrid(int columnCount)
{
    // Has the same ten empty rows as an empty archive; only the flag tells the two cases apart.
    ArchiveTable table(columnCount, kEmptyGridRows);
    table.m_archiveTooLarge = true;
    return table;
}

void ArchiveTable::appendLoadedRow(QByteArrayView record, const ArchiveExport& archive)
{
    Q_ASSERT(m_loadedRows < m_rowCount && int(archive.columns.size()) == m_columnCount);
    for (const ExportColumn& column : archive.columns) {
        // Each cell's trimmed bytes go onto the end of the one buffer, and its end offset is
        // recorded, so no start offsets are kept.
        m_texts.append(trimBlankBytes(archive.storedText(record, column.field)));
        m_cellEnds.push_back(m_texts.size());
    }
    ++m_loadedRows;
}

QByteArrayView ArchiveTable::loadedBytes(int row, int column) const
{
    // Rows past those loaded, as all rows of an empty archive or those after a read error, give no
    // bytes.
    if (row >= m_loadedRows)
        return {};
    const qsizetype index = cellIndex(row, column);
    // The first cell starts at 0; every other cell begins where the one before it ended.
    const qsizetype begin = index == 0 ? 0 : m_cellEnds[index - 1];
    return QByteArrayView(m_texts).sliced(begin, m_cellEnds[index] - begin);
}

QString ArchiveTable::text(int row, int column) const
{
    const auto edited = m_edited.constFind(cellIndex(row, column));
    if (edited != m_edited.constEnd())
        return *edited;
    return fromAnsi(loadedBytes(row, column).toByteArray());
}

void ArchiveTable::setText(int row, int column, const QString& text)
{
    Q_ASSERT(row >= 0 && row < m_rowCount && column >= 0 && column < m_columnCount);
    m_edited.insert(cellIndex(row, column), text);
}

QByteArrayView ArchiveTable::exportText(int row, int column, QByteArray& edited) const
{
    const auto typed = m_edited.constFind(cellIndex(row, column));
    if (typed == m_edited.constEnd())
        return loadedBytes(row, column);
    // Trimmed and converted back to windows-1252 into the caller's buffer, which the returned view
    // points into, so the buffer must outlive the view.
    edited = toAnsi(trimBlanks(*typed));
    return edited;
}

QByteArrayView ArchiveTable::workbookText(int row, int column, QByteArray& converted) const
{
    const auto typed = m_edited.constFind(cellIndex(row, column));
    if (typed != m_edited.constEnd()) {
        converted = trimBlanks(*typed).toUtf8();
        return converted;
    }
    const QByteArrayView loaded = loadedBytes(row, column);
    // Conversion happens only when some byte is 0x80 or above; pure ASCII is returned as the
    // loaded view, with no copy.
    for (const char byte : loaded) {
        if (static_cast<unsigned char>(byte) >= 0x80) {
            converted = fromAnsi(loaded).toUtf8();
            return converted;
        }
    }
    return loaded;  // ASCII reads the same in UTF-8
}

ArchiveTable loadArchiveTable(const QString& path, const ArchiveExport& archive)
{
    const int columns = int(archive.columns.size());
    RecordFile file(path, archive.recordSize);
    qint64 records = 0;
    try {
        file.open();
        records = file.count();
    } catch (const std::exception&) {
        // An archive that cannot be opened or counted shows the same empty grid as an empty one.
        return ArchiveTable(columns, kEmptyGridRows);
    }
    if (records == 0)
        return ArchiveTable(columns, kEmptyGridRows);
    if (records > kMaxGridRows)
        return ArchiveTable::tooLargeForGrid(columns);

    ArchiveTable table(columns, int(records));
    try {
        file.scan([&](qint64, const QByteArray& record) {
            table.appendLoadedRow(record, archive);
            // Returns false once as many rows as were counted are loaded, which keeps
            // appendLoadedRow within the table's rows.
            return table.loadedRows() < records;
        });
    } catch (const std::exception&) {
        // What was read so far stays; the remaining rows stay empty.
    }
    return table;
}
