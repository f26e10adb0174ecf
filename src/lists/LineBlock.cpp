#include "lists/LineBlock.h"

#include <new>
#include <utility>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/mman.h>
#endif

LineBlock::LineBlock(qsizetype size) : m_size(size)
{
#ifdef Q_OS_WIN
    m_bytes = static_cast<char*>(VirtualAlloc(nullptr, SIZE_T(size), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
#else
    void* bytes = mmap(nullptr, size_t(size), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    m_bytes = bytes == MAP_FAILED ? nullptr : static_cast<char*>(bytes);
#endif
    if (!m_bytes)
        throw std::bad_alloc();
}

LineBlock::~LineBlock()
{
    release();
}

LineBlock::LineBlock(LineBlock&& other) noexcept
    : m_bytes(std::exchange(other.m_bytes, nullptr)), m_size(std::exchange(other.m_size, 0))
{
}

LineBlock& LineBlock::operator=(LineBlock&& other) noexcept
{
    if (this != &other) {
        release();
        m_bytes = std::exchange(other.m_bytes, nullptr);
        m_size = std::exchange(other.m_size, 0);
    }
    return *this;
}

void LineBlock::release() noexcept
{
    if (!m_bytes)
        return;
#ifdef Q_OS_WIN
    VirtualFree(m_bytes, 0, MEM_RELEASE);
#else
    munmap(m_bytes, size_t(m_size));
#endif
    m_bytes = nullptr;
}
