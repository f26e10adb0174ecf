#include "lists/LineTable.h"

#include "lists/ListOrder.h"
#include "lists/RunAlongside.h"
#include "storage/Ansi.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <numeric>
#include <span>
#include <stdexcept>

namespace {

constexpr qsizetype KeyBytes = sizeof(std::uint64_t);
constexpr std::size_t PrefetchAhead = 8;
// Below this many rows a comparison sort beats a pass that counts keys.
constexpr std::size_t RadixAbove = 64;
// From this many rows on, a sort is worth a second thread.
constexpr std::size_t ParallelAbove = 16384;

// A list starts on small blocks, so that a short one takes little, and
// goes on in huge ones. Either is longer than any line a record gives.
constexpr std::size_t SmallBlocks = 8;

// A sort key: up to eight bytes of a line from a given depth, each as its
// rank in list order, the first byte highest; past the end of the line the
// bytes are 0, below every rank, so a line comes before its longer twins.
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

// Where `line` first differs from `first` at or after `from`, looking no
// further than `limit`: the end of the shorter of the two at most.
qsizetype mismatchFrom(QByteArrayView first, QByteArrayView line, qsizetype from, qsizetype limit)
{
    limit = std::min(limit, line.size());
    qsizetype i = from;
    for (; i + KeyBytes <= limit; i += KeyBytes) {
        std::uint64_t a, b;
        std::memcpy(&a, first.data() + i, sizeof a);
        std::memcpy(&b, line.data() + i, sizeof b);
        if (a != b)
            return i + std::countr_zero(a ^ b) / 8;
    }
    while (i < limit && first[i] == line[i])
        ++i;
    return i;
}

// How many of the rows have each value of their key's byte at `shift`.
template <typename Row>
std::array<std::size_t, 256> countByByte(const Row* first, const Row* last, int shift)
{
    std::array<std::size_t, 256> count{};
    for (const Row* row = first; row != last; ++row)
        ++count[(row->key >> shift) & 0xFF];
    return count;
}

// Puts the rows in the order of their key's byte at `shift`, of which
// `count` tells how many there are of each value: in place, each row swapped
// straight to the part of its value.
template <typename Row>
void permuteByByte(Row* first, const std::array<std::size_t, 256>& count, int shift)
{
    const auto bucketOf = [shift](const Row& row) { return std::size_t((row.key >> shift) & 0xFF); };
    std::array<std::size_t, 256> next{};
    std::array<std::size_t, 256> end{};
    std::size_t at = 0;
    for (std::size_t b = 0; b < 256; ++b) {
        next[b] = at;
        at += count[b];
        end[b] = at;
    }
    for (std::size_t b = 0; b < 256; ++b) {
        while (next[b] < end[b]) {
            Row row = first[next[b]];
            for (std::size_t to = bucketOf(row); to != b; to = bucketOf(row))
                std::swap(row, first[next[to]++]);
            first[next[b]++] = row;
        }
    }
}

// Rows sorted on their keys, then their line numbers (the order lines were
// added in, which equal keys keep): counting sorts in place on one key byte
// at a time, first byte first, down to runs small enough for a comparison
// sort. In place, so that sorting takes no memory beside the rows.
template <typename Row>
void sortRows(Row* first, Row* last, int shift)
{
    const auto before = [](const Row& a, const Row& b) { return a.key != b.key ? a.key < b.key : a.line < b.line; };
    for (;;) {
        const std::size_t n = std::size_t(last - first);
        if (n <= RadixAbove) {
            std::sort(first, last, before);
            return;
        }
        const std::array<std::size_t, 256> count = countByByte(first, last, shift);
        const auto bucketOf = [shift](const Row& row) { return std::size_t((row.key >> shift) & 0xFF); };
        if (count[bucketOf(*first)] == n) {
            // One byte value throughout: on to the next byte, or to the line
            // numbers once the keys are equal.
            if (shift == 0) {
                std::sort(first, last, before);
                return;
            }
            shift -= 8;
            continue;
        }
        permuteByByte(first, count, shift);
        std::size_t begin = 0;
        for (std::size_t b = 0; b < 256; ++b) {
            if (count[b] > 1) {
                if (shift == 0)
                    std::sort(first + begin, first + begin + count[b], before);
                else
                    sortRows(first + begin, first + begin + count[b], shift - 8);
            }
            begin += count[b];
        }
        return;
    }
}

}  // namespace

void LineTable::append(QByteArrayView line)
{
    appendWritten(line.size(), [line](char* out) { std::copy(line.cbegin(), line.cend(), out); });
}

char* LineTable::roomFor(qsizetype size)
{
    if (m_places.size() == std::numeric_limits<std::uint32_t>::max() || size > LineBlock::SmallBytes)
        throw std::length_error("a line or a list too long for a result list");
    if (m_blocks.empty() || m_blocks.back().used + size > m_blocks.back().bytes.size())
        m_blocks.push_back({LineBlock(m_blocks.size() < SmallBlocks ? LineBlock::Size::Small : LineBlock::Size::Huge), 0});
    const Block& block = m_blocks.back();
    return block.bytes.data() + block.used;
}

void LineTable::lineWritten(qsizetype size)
{
    Block& block = m_blocks.back();
    if (!m_order.empty())
        m_order.push_back(std::uint32_t(m_places.size()));  // shown last, until the next sort
    m_places.push_back({std::uint32_t(m_blocks.size() - 1), std::uint32_t(block.used)});
    block.used += size;
}

void LineTable::append(LineTable&& other)
{
    if (m_places.size() + other.m_places.size() > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("a list too long for a result list");
    const auto firstBlock = std::uint32_t(m_blocks.size());
    const auto firstLine = std::uint32_t(m_places.size());
    for (Block& block : other.m_blocks)
        m_blocks.push_back(std::move(block));
    m_places.reserve(m_places.size() + other.m_places.size());
    for (Place place : other.m_places) {
        place.block += firstBlock;
        m_places.push_back(place);
    }
    if (!m_order.empty() || !other.m_order.empty()) {
        // Each part shows its rows as it did, these first.
        if (m_order.empty()) {
            m_order.resize(firstLine);
            std::iota(m_order.begin(), m_order.end(), std::uint32_t(0));
        }
        for (std::uint32_t row = 0; row < other.m_places.size(); ++row)
            m_order.push_back(firstLine + other.lineAt(row));
    }
    other.clear();
}

void LineTable::reserve(qsizetype lines)
{
    m_places.reserve(std::size_t(lines));
}

void LineTable::clear()
{
    *this = LineTable();
}

QByteArrayView LineTable::lineBytes(std::uint32_t line) const
{
    const Place& place = m_places[line];
    const Block& block = m_blocks[place.block];
    const bool nextInBlock = line + 1 < m_places.size() && m_places[line + 1].block == place.block;
    const std::uint32_t end = nextInBlock ? m_places[line + 1].offset : std::uint32_t(block.used);
    return QByteArrayView(block.bytes.data() + place.offset, end - place.offset);
}

std::uint32_t LineTable::lineAt(qsizetype row) const
{
    if (row < 0 || row >= size())
        throw std::out_of_range("no such row in a result list");
    return m_order.empty() ? std::uint32_t(row) : m_order[std::size_t(row)];
}

void LineTable::prefetchLine(std::span<const Row> rows, std::size_t i, qsizetype depth) const
{
    // Where a line lies is itself far off: asked for twice as far ahead.
    if (i + 2 * PrefetchAhead < rows.size())
        __builtin_prefetch(&m_places[rows[i + 2 * PrefetchAhead].line]);
    if (i + PrefetchAhead < rows.size())
        __builtin_prefetch(lineBytes(rows[i + PrefetchAhead].line).data() + depth);
}

QByteArrayView LineTable::bytesAt(qsizetype row) const
{
    return lineBytes(lineAt(row));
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
    // The rows exist only while they are sorted. Their first keys are taken
    // in one pass over the lines in the order they lie in memory, so that
    // the sort starts on an array of integers and reads no line before two
    // of them tie.
    std::vector<Row> rows;
    rows.reserve(m_places.size());
    for (std::uint32_t line = 0; line < m_places.size(); ++line)
        rows.push_back({keyAt(lineBytes(line), 0), line});
    const std::span<Row> all(rows);
    const std::size_t split = rows.size() >= ParallelAbove ? splitInTwo(all) : 0;
    if (split == 0) {
        sortRun(all);
    } else {
        // The rows before the split all come before those after it: the two
        // parts are sorted at once. Both only read the lines.
        if (const std::exception_ptr failed =
                runAlongside([&] { sortRun(all.first(split)); }, [&] { sortRun(all.subspan(split)); }))
            std::rethrow_exception(failed);
    }
    // The line shown at each row holds a quarter of a row's bytes for as
    // long as the list is shown.
    m_order.resize(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        m_order[i] = rows[i].line;
}

std::size_t LineTable::splitInTwo(std::span<Row> rows)
{
    // The rows in the order of their first byte, which the sort of each part
    // then finds done; the split falls between two first bytes, as near the
    // middle as they allow. Too far from it, one thread would do most of the
    // work anyway, and the whole is sorted as one.
    constexpr int FirstByte = 56;
    const std::array<std::size_t, 256> count = countByByte(rows.data(), rows.data() + rows.size(), FirstByte);
    const std::size_t half = rows.size() / 2;
    const auto offMiddle = [half](std::size_t at) { return at > half ? at - half : half - at; };
    std::size_t split = 0;
    for (std::size_t b = 0, at = 0; b < 256; ++b) {
        at += count[b];
        if (offMiddle(at) < offMiddle(split))
            split = at;
    }
    if (split < rows.size() / 4 || split > rows.size() - rows.size() / 4)
        return 0;
    permuteByByte(rows.data(), count, FirstByte);
    return split;
}

void LineTable::sortRun(std::span<Row> all) const
{
    // A string sort on keys of eight bytes at a time: the rows are sorted by
    // the keys of their lines' first eight bytes, then each run of equal keys
    // by the next bytes, and so on, so that a comparison is one of two
    // integers and each byte is ranked once. The line number breaks ties:
    // equal lines keep the order they were added in.
    struct Run {
        std::size_t begin, end;
        qsizetype depth;
    };
    std::vector<Run> runs;
    if (all.size() > 1)
        runs.push_back({0, all.size(), 0});
    while (!runs.empty()) {
        const Run run = runs.back();
        runs.pop_back();
        const std::span<Row> rows = all.subspan(run.begin, run.end - run.begin);
        qsizetype depth = run.depth;
        bool allEqual = true;
        if (depth > 0) {
            // The lines of a run lie far apart: asking for a line's bytes a
            // few rows ahead hides the wait for memory. The same pass finds
            // how far past the depth the lines all agree, so that long
            // blank-padded columns and shared prefixes cost one more pass,
            // not one per eight bytes.
            const QByteArrayView firstLine = lineBytes(rows.front().line);
            qsizetype agreed = firstLine.size();
            for (std::size_t i = 0; i < rows.size(); ++i) {
                prefetchLine(rows, i, depth);
                const QByteArrayView line = lineBytes(rows[i].line);
                rows[i].key = keyAt(line, depth);
                allEqual = allEqual && rows[i].key == rows.front().key;
                agreed = mismatchFrom(firstLine, line, depth, agreed);
            }
            if (allEqual && agreed > depth + KeyBytes) {
                depth = agreed;
                for (std::size_t i = 0; i < rows.size(); ++i) {
                    prefetchLine(rows, i, depth);
                    rows[i].key = keyAt(lineBytes(rows[i].line), depth);
                    allEqual = allEqual && rows[i].key == rows.front().key;
                }
            }
        }
        // A run comes in the order of its lines, which equal keys keep.
        if (depth == 0 || !allEqual)
            sortRows(rows.data(), rows.data() + rows.size(), 56);
        for (std::size_t first = 0; first < rows.size();) {
            std::size_t last = first + 1;
            while (last < rows.size() && rows[last].key == rows[first].key)
                ++last;
            // A key that ends in 0 holds the end of its lines: they are equal.
            if (last - first > 1 && (rows[first].key & 0xFF) != 0)
                runs.push_back({run.begin + first, run.begin + last, depth + KeyBytes});
            first = last;
        }
    }
}
