#pragma once

#include <QString>

// A multi-line memo is stored as lines joined by CR LF; the memo control
// works with line feeds. Any line break of the record (CR LF, LF or CR alone) starts a line.
QString memoTextFromRecord(const QString& stored);
// Takes the memo's raw text: its paragraph and line separators count as line
// breaks, and everything else, no-break spaces included, is stored as it stands.
QString recordTextFromMemo(const QString& memo);
// The memo's length as the record counts it: a line break is two characters.
qsizetype storedLength(const QString& memo);
