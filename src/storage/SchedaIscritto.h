#pragma once

#include "storage/RecordLayout.h"

#include <QString>

#include <array>

// The member record: 32 length-prefixed short strings, 3189 bytes.
//
// Storing: blanks trimmed, Windows-1252, at most 255 characters, cut to the
// capacity; unused bytes are zero. Reading: a length byte above the capacity
// reads as the capacity; bytes missing at the end read as zeros; values come
// back trimmed, and so does storedText, which scans compare.
struct TSchedaIscritto : RecordLayout<TSchedaIscritto> {
    static constexpr int Size = 3189;
    static constexpr int FieldCount = 32;

    QString Nominativo, Sesso, DataNascita, Cittadinanza, LuogoNascita, Indirizzo,
        Citta, Cap, Nazione, CodiceFiscale, Peso, Statura, ScadenzaCertificato, Sport,
        Email, TelCasa, Cellulare, Tessera, Quota, RilascioTessera, ScadenzaTessera,
        Praticante, LuogoNascitaPraticante, DataNascitaPraticante, IndirizzoPraticante,
        Note, File01, File02, File03, Desc01, Desc02, Desc03;

    struct Field {
        const char* name;
        int capacity;  // N of string[N]; the field takes N + 1 bytes
        int offset;    // of the length byte within the record
        QString TSchedaIscritto::*member;

        FieldPlace place() const { return {FieldKind::ShortString, offset, capacity + 1}; }
    };
    // The 32 fields in file order.
    static const std::array<Field, FieldCount>& fields();
};
