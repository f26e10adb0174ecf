#pragma once

#include <QtGlobal>

// A block of memory for the lines of a list, taken straight from the system
// and given straight back to it. A large list is filled on two threads at
// once; memory that the C library keeps, once a list is freed, for reuse by
// the thread that took it stood idle next to the other's and added a third
// to the memory of a list of a million members.
class LineBlock {
public:
    // A huge block is one page of the system's large pages, where the system
    // has them (Linux): sorting reads lines all over the list, and with
    // pages of 4 KB every other line cost a miss of the address cache.
    static constexpr qsizetype HugeBytes = 2 * 1024 * 1024;
    enum class Size { Small, Huge };
    static constexpr qsizetype SmallBytes = 256 * 1024;

    explicit LineBlock(Size size);  // throws std::bad_alloc
    qsizetype size() const { return m_size; }
    ~LineBlock();
    LineBlock(LineBlock&& other) noexcept;
    LineBlock& operator=(LineBlock&& other) noexcept;
    LineBlock(const LineBlock&) = delete;
    LineBlock& operator=(const LineBlock&) = delete;

    char* data() const { return m_bytes; }

private:
    void release() noexcept;

    char* m_bytes = nullptr;
    qsizetype m_size = 0;
};
