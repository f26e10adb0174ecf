#pragma once

#include <QString>

// What a failed access to a record file says, wherever it happens. The
// "\n\r" pairs are how the message has always been written; keep them.
inline QString archiveAccessMessage()
{
    return QStringLiteral(
        "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
        "Accertarsi di possedere i privilegi di scrittura nella cartella di "
        "installazione del programma.");
}

// The texts that both cards show around their records.
inline const QString kEmptyArchiveMessage = QStringLiteral("L'archivio non contiene nessuna scheda.");
inline const QString kRecordUpdatedMessage =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
inline const QString kRecordAppendedMessage = QStringLiteral("La scheda corrente è stata inserita in archivio.");
inline const QString kDuplicateUnsavedMessage = QStringLiteral(
    "Attenzione: la duplicazione di una scheda può avvenire soltanto se questa è già stata inserita in archivio.");
inline const QString kDuplicatedMessage = QStringLiteral(
    "E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
    "Al termine premere Salva per inserire la scheda in archivio.");
