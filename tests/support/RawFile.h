#pragma once

// A file's bytes as they stand, written and read past every reader of the
// program.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtTest>

inline void writeRaw(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// "<unreadable>" when the file cannot be opened.
inline QByteArray readRaw(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}
