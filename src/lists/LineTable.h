#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <span>
#include <vector>

// The lines of a result list, kept as the Windows-1252 bytes they are built
// from, one after the other in a few large blocks: a line costs its bytes and
// a few more, not a string object of its own, and its text is decoded only when
// asked for (for the rows a list paints, for a print). One byte is one
// character of the text, so rows, lengths and order read the same on the
// bytes as on the text.
class LineTable {
public:
    qsizetype size() const { return qsizetype(m_places.size()); }
    bool isEmpty() const { return m_places.empty(); }

    void append(QByteArrayView line);
    void clear();

    // The line shown at `row`, as bytes and as text.
    QByteArrayView bytesAt(qsizetype row) const;
    QString at(qsizetype row) const;
    // Every line as text, in row order.
    QStringList toStringList() const;

    // Puts the rows in list order (that of comesBefore in ListOrder.h);
    // lines of equal order keep the order they were added in.
    void sort();

private:
    // Where a line lies: lines are written into blocks of a fixed size, never
    // across two, so that filling a list never moves the lines already in
    // it (no copy of the whole, no memory held twice while it grows).
    struct Place {
        std::uint32_t block;
        std::uint32_t offset;
        std::uint32_t size;
    };
    // A row: the line it shows and the sort key of that line's first bytes,
    // taken when the line is added, while its bytes are still in the cache,
    // so that the sort starts on an array of integers and reads no line
    // before two of them tie.
    struct Row {
        std::uint64_t key;
        std::uint32_t line;
    };
    QByteArrayView lineBytes(std::uint32_t line) const;
    std::uint32_t lineAt(qsizetype row) const;
    // Asks the processor for the bytes from `depth` of the line of
    // rows[i + a few], ahead of reading them, while a sort pass reads rows[i].
    void prefetchLine(std::span<const Row> rows, std::size_t i, qsizetype depth) const;
    // Puts the rows of m_order back into m_rows, with their first keys.
    void unsort();

    std::vector<QByteArray> m_blocks;
    std::vector<Place> m_places;  // of each line, in the order added
    // The rows until they are sorted; then m_order alone, the line shown at
    // each row, which holds a quarter of the bytes for as long as the list
    // is shown. One of the two is empty.
    std::vector<Row> m_rows;
    std::vector<std::uint32_t> m_order;
};
