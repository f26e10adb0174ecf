/*
 * Gets a LineBlock's bytes straight from the operating system and gives them back the same way. On
 * Windows, VirtualAlloc serves both sizes. Elsewhere, an anonymous private mapping is used, and a
 * huge block is aligned to its own size and marked for large pages. Any failure to get memory
 * throws std::bad_alloc. A moved-from block holds null and size 0, so its destructor frees
 * nothing.
 */
#include "lists/LineBlock.h"

#include <cstdint>
#include <new>
#include <utility>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/mman.h>
#endif

namespace {

#ifndef Q_OS_WIN
void* mapped(std::size_t size)
{
    void* bytes = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    // Failure is turned into nullptr so that callers test one value.
    return bytes == MAP_FAILED ? nullptr : bytes;
}

// `size` bytes starting on a multiple of `size`, as a large page must: more
// is mapped, and what lies before and after the aligned part goes back.
void* mappedAligned(std::size_t size)
{
    void* bytes = mapped(2 * size);
    if (!bytes)
        return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(bytes);
    // Example with size 0x200000 and start 0x7f0000100000: aligned becomes 0x7f0000200000. The
    // 0x100000-byte head is unmapped, and the tail from 0x7f0000400000 to the mapping's end, start
    // + size - aligned = 0x100000 bytes, is unmapped as well.
    const std::uintptr_t aligned = (start + size - 1) / size * size;
    // A start already on a boundary has no head, and the whole extra size is returned as the tail.
    if (aligned > start)
        munmap(bytes, aligned - start);
    munmap(reinterpret_cast<void*>(aligned + size), start + size - aligned);
    return reinterpret_cast<void*>(aligned);
}
#endif

}  // namespace

LineBlock::LineBlock(Size size) : m_size(size == Size::Huge ? HugeBytes : SmallBytes)
{
#ifdef Q_OS_WIN
    m_bytes = static_cast<char*>(VirtualAlloc(nullptr, SIZE_T(m_size), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
#else
    if (size == Size::Huge) {
        m_bytes = static_cast<char*>(mappedAligned(std::size_t(m_size)));
#ifdef MADV_HUGEPAGE
        if (m_bytes)
            madvise(m_bytes, std::size_t(m_size), MADV_HUGEPAGE);  // a wish the system may ignore
#endif
    } else {
        m_bytes = static_cast<char*>(mapped(std::size_t(m_size)));
    }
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
    // Without the self-check, release would unmap the very block about to be taken back.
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
    // munmap needs the length, so m_size must still be valid here.
    munmap(m_bytes, size_t(m_size));
#endif
    // Clearing the pointer makes a second release, such as the destructor after a move-assignment,
    // do nothing.
    m_bytes = nullptr;
}
