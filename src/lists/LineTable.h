#pragma once

#include "lists/LineBlock.h"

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
    // Appends a line of `size` bytes that `write(char* out)` writes in place.
    template <typename Write>
    void appendWritten(qsizetype size, Write&& write)
    {
        char* out = roomFor(size);
        write(out);
        lineWritten(size);
    }
    // Makes room for this many lines in all, so that filling the list up to
    // them moves nothing (room left unused costs address space, hardly any
    // memory).
    void reserve(qsizetype lines);
    // Adds the lines of `other` after these, in their order, and empties it.
    void append(LineTable&& other);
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
    // A line ends where the next line of its block begins, or where the
    // block's used bytes end: its size is not kept.
    struct Place {
        std::uint32_t block;
        std::uint32_t offset;
    };
    // A row while the rows are sorted: the line it shows and the sort key
    // of that line's next bytes.
    struct Row {
        std::uint64_t key;
        std::uint32_t line;
    };
    // Where the next line of `size` bytes goes; lineWritten then adds it.
    char* roomFor(qsizetype size);
    void lineWritten(qsizetype size);
    QByteArrayView lineBytes(std::uint32_t line) const;
    std::uint32_t lineAt(qsizetype row) const;
    // Asks the processor for the bytes from `depth` of the line of
    // rows[i + a few], ahead of reading them, while a sort pass reads rows[i].
    void prefetchLine(std::span<const Row> rows, std::size_t i, qsizetype depth) const;
    // Orders `rows` by their first key byte and returns where the rows of
    // the second part of a sort begin; 0 to sort them as one.
    static std::size_t splitInTwo(std::span<Row> rows);
    // Sorts `rows`, a part of the rows whose place in the whole is settled.
    void sortRun(std::span<Row> rows) const;

    struct Block {
        LineBlock bytes;
        qsizetype used;
    };
    std::vector<Block> m_blocks;
    std::vector<Place> m_places;  // of each line, in the order added
    // The line shown at each row once the rows are sorted (lines added since
    // are shown after them, in the order added); empty before: each row
    // shows the line of its number.
    std::vector<std::uint32_t> m_order;
};
