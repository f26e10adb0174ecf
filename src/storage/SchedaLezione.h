#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <optional>

// The lesson record: ten NUL-terminated character arrays, 5897 bytes.
struct TSchedaLezione {
    static constexpr int Size = 5897;
    static constexpr int FieldCount = 10;

    QString Tipo, Data, OraInizio, OraFine, Istruttore, Partecipanti, Totale, Location,
        Note, Confermata;

    struct Field {
        const char* name;
        int bytes;   // the array's length; the longest text is bytes - 1
        int offset;  // within the record
        QString TSchedaLezione::*member;
    };
    static const std::array<Field, FieldCount>& fields();

    QString& at(int i);
    const QString& at(int i) const;
    // The index (0-based, file order) of the field a member names.
    static int fieldIndex(QString TSchedaLezione::*member);

    // Storing: texts untrimmed, Windows-1252, cut to bytes - 1, then a zero;
    // the rest of each array zero.
    QByteArray toBytes() const;
    // Reading: the bytes before the first zero, the whole array when it holds
    // none; bytes missing at the end read as zeros. Texts come back untrimmed.
    static TSchedaLezione fromBytes(QByteArrayView bytes);

    // The text bytes of field i (0-based) as reading gives them, without
    // decoding the record: what scans compare. The view points into `record`.
    static QByteArrayView storedText(QByteArrayView record, int i);

    // Field 10 as the card reads it: true for "Sì", false for "No" (blanks at
    // both ends ignored), empty for any other value.
    std::optional<bool> confirmed() const;
    static QString confirmationText(bool confirmed);  // "Sì" or "No"
};
