#pragma once

#include "storage/RecordLayout.h"

#include <QString>

#include <array>
#include <optional>

// The lesson record: ten NUL-terminated character arrays, 5897 bytes.
//
// Storing: texts untrimmed, Windows-1252, cut to bytes - 1, then a zero; the
// rest of each array zero. Reading: the bytes before the first zero, the whole
// array when it holds none; bytes missing at the end read as zeros. Texts come
// back untrimmed, and so does storedText, which scans compare.
struct TSchedaLezione : RecordLayout<TSchedaLezione> {
    static constexpr int Size = 5897;
    static constexpr int FieldCount = 10;

    QString Tipo, Data, OraInizio, OraFine, Istruttore, Partecipanti, Totale, Location,
        Note, Confermata;

    struct Field {
        const char* name;
        int bytes;   // the array's length; the longest text is bytes - 1
        int offset;  // within the record
        QString TSchedaLezione::*member;

        FieldPlace place() const { return {FieldKind::CharArray, offset, bytes}; }
    };
    // The ten fields in file order.
    static const std::array<Field, FieldCount>& fields();

    // Field 10 as the card reads it: true for "Sì", false for "No" (blanks at
    // both ends ignored), empty for any other value.
    std::optional<bool> confirmed() const;
    static QString confirmationText(bool confirmed);  // "Sì" or "No"
};
