#pragma once

// A full disk inside the test process, for the life of the object: no file
// may grow past `bytes`, and a write that would is refused (EFBIG) rather than
// ending the process, the signal the limit raises being ignored meanwhile.
// Only the soft limit is lowered, so the old one can be put back. Unix only;
// keep the scope to the one action under test, since every file of the
// process is held to the limit while it lasts.

#include <csignal>

#include <sys/resource.h>

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        if (::getrlimit(RLIMIT_FSIZE, &m_before) != 0)
            return;
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = m_before;
        limited.rlim_cur = bytes;
        m_held = ::setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit()
    {
        if (m_held)
            ::setrlimit(RLIMIT_FSIZE, &m_before);
        if (m_signal != SIG_ERR)
            std::signal(SIGXFSZ, m_signal);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool held() const { return m_held; }

private:
    rlimit m_before{};
    void (*m_signal)(int) = SIG_ERR;
    bool m_held = false;
};
