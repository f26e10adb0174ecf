#pragma once

class QFileDevice;

// A lock on a whole open file for the length of one action, which every copy
// of the program takes alike: writers of a record file take it exclusive, so
// that two never write at once; a reader that needs the file to hold still
// while it reads it through (the backup copy) takes it shared. Waits until
// it is granted; held() says whether it was.
class FileLock {
public:
    enum Mode { Shared, Exclusive };

    FileLock(QFileDevice& file, Mode mode);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool held() const { return m_held; }

private:
    QFileDevice& m_file;
    bool m_held = false;
};
