#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>

// The member record: 32 length-prefixed short strings, 3189 bytes.
struct TSchedaIscritto {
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
    };
    // The 32 fields in file order.
    static const std::array<Field, FieldCount>& fields();

    // Field i (0-based, file order) as text.
    QString& at(int i);
    const QString& at(int i) const;
    // The index (0-based, file order) of the field a member names.
    static int fieldIndex(QString TSchedaIscritto::*member);

    // Storing: blanks trimmed, Windows-1252, at most 255 characters, cut to the
    // capacity; unused bytes are zero.
    QByteArray toBytes() const;
    // Reading: a length byte above the capacity reads as the capacity; bytes
    // missing at the end read as zeros; values come back trimmed.
    static TSchedaIscritto fromBytes(QByteArrayView bytes);

    // The text bytes of field i (0-based) as reading gives them, blanks at
    // both ends removed, without decoding the record: what scans compare.
    // The view points into `record`.
    static QByteArrayView storedText(QByteArrayView record, int i);
};
