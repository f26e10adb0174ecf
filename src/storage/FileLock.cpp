#include "storage/FileLock.h"

#include <QFileDevice>
#include <QtGlobal>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <cerrno>
#include <sys/file.h>
#endif

namespace {
#ifdef Q_OS_WIN
// Windows locks are mandatory, so the lock sits on a byte far past any real
// record: lockers still exclude each other, plain readers are never refused.
constexpr DWORD LockOffsetHigh = 0x7FFFFFFF;

HANDLE handleOf(QFileDevice& file)
{
    return reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()));
}
#endif
}  // namespace

FileLock::FileLock(QFileDevice& file, Mode mode)
    : m_file(file)
{
#ifdef Q_OS_WIN
    const HANDLE handle = handleOf(file);
    OVERLAPPED where{};
    where.OffsetHigh = LockOffsetHigh;
    m_held = handle != INVALID_HANDLE_VALUE
        && LockFileEx(handle, mode == Exclusive ? LOCKFILE_EXCLUSIVE_LOCK : 0, 0, 1, 0, &where);
#else
    int rc;
    do
        rc = ::flock(file.handle(), mode == Exclusive ? LOCK_EX : LOCK_SH);
    while (rc != 0 && errno == EINTR);
    m_held = rc == 0;
#endif
}

FileLock::~FileLock()
{
    if (!m_held)
        return;
#ifdef Q_OS_WIN
    OVERLAPPED where{};
    where.OffsetHigh = LockOffsetHigh;
    UnlockFileEx(handleOf(m_file), 0, 1, 0, &where);
#else
    ::flock(m_file.handle(), LOCK_UN);
#endif
}
