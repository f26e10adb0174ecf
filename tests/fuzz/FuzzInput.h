#pragma once

// What every fuzz target shares: its entry point, and the two ways it turns
// the fuzzer's bytes into input: as bytes read from a file, or as text typed
// or pasted, any UTF-16 code unit included (lone surrogates too).

#include <QByteArrayView>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fuzz {

inline QByteArrayView bytesOf(const std::uint8_t* data, std::size_t size)
{
    return QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size));
}

inline QString textOf(const std::uint8_t* data, std::size_t size)
{
    QString text(qsizetype(size / 2), Qt::Uninitialized);
    if (!text.isEmpty())
        std::memcpy(text.data(), data, size / 2 * 2);
    return text;
}

// A rule the reader must keep whatever it is given; breaking it is a finding,
// as a crash is.
inline void require(bool held, const char* rule)
{
    if (held)
        return;
    std::fprintf(stderr, "rule broken: %s\n", rule);
    std::abort();
}

}  // namespace fuzz
