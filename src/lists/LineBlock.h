#pragma once

#include <QtGlobal>

// A block of memory for the lines of a list, taken straight from the system
// and given straight back to it. A large list is filled on two threads at
// once; memory that the C library keeps, once a list is freed, for reuse by
// the thread that took it stood idle next to the other's and added a third
// to the memory of a list of a million members.
class LineBlock {
public:
    explicit LineBlock(qsizetype size);  // throws std::bad_alloc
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
