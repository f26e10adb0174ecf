#include "lists/LineTable.h"

#include "lists/ListOrder.h"
#include "storage/Ansi.h"

#include <algorithm>
#include <array>
#include <limits>
#include <span>
#include <stdexcept>

namespace {

// A sort key: up to eight bytes of a line from a given depth, each as its
// rank in list order, the first byte highest; past the end of the line the
// bytes are 0, below every rank, so a line comes before its longer twins.
struct KeyedLine {
    std::uint64_t key;
    std::uint32_t line;

    bool operator<(const KeyedLine& other) const
    {
        return key != other.key ? key < other.key : line < other.line;
    }
};

constexpr qsizetype KeyBytes = sizeof(std::uint64_t);
constexpr std::size_t PrefetchAhead = 8;

// Big enough that blocks are few, small enough to be taken from the heap
// and reused by the next list; longer than any line a record gives.
constexpr qsizetype BlockBytes = 256 * 1024;

std::uint64_t keyAt(QByteArrayView line, qsizetype depth)
{
    const std::array<std::uint8_t, 256>& rank = listOrderRanks();
    std::uint64_t key = 0;
    const qsizetype end = std::min(line.size(), depth + KeyBytes);
    qsizetype i = depth;
    for (; i < end; ++i)
        key = key << 8 | rank[static_cast<unsigned char>(line[i])];
    for (; i < depth + KeyBytes; ++i)
        key <<= 8;
    return key;
}

}  // namespace

void LineTable::append(QByteArrayView line)
{
    if (m_order.size() == std::numeric_limits<std::uint32_t>::max() || line.size() > BlockBytes)
        throw std::length_error("a line or a list too long for a result list");
    if (m_blocks.empty() || m_blocks.back().size() + line.size() > BlockBytes) {
        m_blocks.emplace_back();
        m_blocks.back().reserve(BlockBytes);
    }
    QByteArray& block = m_blocks.back();
    m_places.push_back({std::uint32_t(m_blocks.size() - 1), std::uint32_t(block.size()), std::uint32_t(line.size())});
    m_order.push_back(std::uint32_t(m_order.size()));
    block.append(line);
}

void LineTable::clear()
{
    *this = LineTable();
}

QByteArrayView LineTable::lineBytes(std::uint32_t line) const
{
    const Place& place = m_places[line];
    return QByteArrayView(m_blocks[place.block]).sliced(place.offset, place.size);
}

QByteArrayView LineTable::bytesAt(qsizetype row) const
{
    return lineBytes(m_order.at(row));
}

QString LineTable::at(qsizetype row) const
{
    return fromAnsi(bytesAt(row));
}

QStringList LineTable::toStringList() const
{
    QStringList lines;
    lines.reserve(size());
    for (qsizetype row = 0; row < size(); ++row)
        lines.append(at(row));
    return lines;
}

void LineTable::sort()
{
    // A string sort on keys of eight bytes at a time: the lines are sorted by
    // their first eight bytes, then each run of equal keys by the next eight,
    // and so on, so that a comparison is one of two integers and each byte
    // is ranked once. The line number breaks ties: equal lines keep the
    // order they were added in, and the bytes of a run are read forwards.
    std::vector<KeyedLine> keyed(m_order.size());
    for (std::size_t i = 0; i < keyed.size(); ++i)
        keyed[i] = {keyAt(lineBytes(m_order[i]), 0), m_order[i]};

    struct Run {
        std::size_t begin, end;
        qsizetype depth;
    };
    std::vector<Run> runs;
    if (keyed.size() > 1)
        runs.push_back({0, keyed.size(), 0});
    while (!runs.empty()) {
        const Run run = runs.back();
        runs.pop_back();
        const std::span<KeyedLine> lines(keyed.data() + run.begin, run.end - run.begin);
        bool allEqual = true;
        if (run.depth > 0) {
            for (std::size_t i = 0; i < lines.size(); ++i) {
                // The lines of a run lie far apart: asking for a line's bytes
                // a few lines ahead hides the wait for memory.
                if (i + PrefetchAhead < lines.size())
                    __builtin_prefetch(lineBytes(lines[i + PrefetchAhead].line).data() + run.depth);
                lines[i].key = keyAt(lineBytes(lines[i].line), run.depth);
                allEqual = allEqual && lines[i].key == lines.front().key;
            }
        }
        // A run comes in the order of its lines, which equal keys keep: the
        // long blank-padded columns of the lines need no sort.
        if (run.depth == 0 || !allEqual)
            std::sort(lines.begin(), lines.end());
        for (std::size_t first = 0; first < lines.size();) {
            std::size_t last = first + 1;
            while (last < lines.size() && lines[last].key == lines[first].key)
                ++last;
            // A key that ends in 0 holds the end of its lines: they are equal.
            if (last - first > 1 && (lines[first].key & 0xFF) != 0)
                runs.push_back({run.begin + first, run.begin + last, run.depth + KeyBytes});
            first = last;
        }
    }
    for (std::size_t i = 0; i < keyed.size(); ++i)
        m_order[i] = keyed[i].line;
}
