#pragma once

#include <QByteArray>

// The records written by record_appender: the three bytes tag, sequence low,
// sequence high repeated over the whole record, so that a record mixing two
// writes (or left partly zero) no longer matches its own first three bytes.
namespace appender {

inline QByteArray record(char tag, int sequence, int size)
{
    const char unit[3] = {tag, char(sequence & 0xFF), char((sequence >> 8) & 0xFF)};
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = unit[i % 3];
    return bytes;
}

inline char tagOf(const QByteArray& record)
{
    return record.isEmpty() ? '\0' : record[0];
}

inline int sequenceOf(const QByteArray& record)
{
    if (record.size() < 3)
        return -1;
    return static_cast<unsigned char>(record[1]) | (static_cast<unsigned char>(record[2]) << 8);
}

inline bool intact(const QByteArray& bytes)
{
    return bytes.size() >= 3 && bytes == record(tagOf(bytes), sequenceOf(bytes), int(bytes.size()));
}

}  // namespace appender
