/*
 * Holds the exact Italian texts that both record cards show, so tests compare shown messages
 * against one shared copy.
 */
#pragma once

#include <QString>

// What both record cards tell the user, word for word.
inline const QString kInserted = QStringLiteral("La scheda corrente è stata inserita in archivio.");
inline const QString kUpdated =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
inline const QString kEmptyArchive = QStringLiteral("L'archivio non contiene nessuna scheda.");
// The "\n\r\n\r" pairs are part of the text; shown messages are compared word for word, so they
// must match in this order.
inline const QString kDuplicated = QStringLiteral(
    "E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
    "Al termine premere Salva per inserire la scheda in archivio.");
inline const QString kNotYetSaved = QStringLiteral(
    "Attenzione: la duplicazione di una scheda può avvenire soltanto se questa è già stata inserita in archivio.");
inline const QString kArchiveAccess = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
