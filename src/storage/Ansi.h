#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Windows-1252, the code page of every text byte in the record files and the
// spreadsheet exports. All 256 byte values round-trip; the five bytes the code
// page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control
// characters of the same code. A character the code page cannot represent
// becomes '?'.
QByteArray toAnsi(const QString& text);
// The same with `replacement` for each character the code page cannot
// represent: for a text that must stay usable as it is, such as a file name,
// which cannot hold '?' on Windows. What the code page holds, a '?' of the
// text included, is kept.
QByteArray toAnsi(const QString& text, char replacement);
QString fromAnsi(QByteArrayView bytes);
