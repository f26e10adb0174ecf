#pragma once

#include <QString>

// What a print or a preview says when the engine or the printer fails. The
// lesson card and the lists point at the printer; the member card, whose
// photo is the likely weight, at the photo.
inline const QString kPrintFailedCheckPrinter = QStringLiteral(
    "Attenzione: la stampa non è andata a buon fine.\n\r\n\r"
    "Accertarsi che la stampante sia configurata correttamente.");
inline const QString kPreviewFailedCheckPrinter = QStringLiteral(
    "Attenzione: la visualizzazione dell'anteprima di stampa non è andata a buon fine.\n\r\n\r"
    "Accertarsi che la stampante sia configurata correttamente.");
inline const QString kPrintFailedReducePhoto = QStringLiteral(
    "Attenzione: la stampa non è andata a buon fine.\n\r\n\r"
    "Si consiglia di ridurre le dimensioni della foto.");
inline const QString kPreviewFailedReducePhoto = QStringLiteral(
    "Attenzione: la visualizzazione dell'anteprima di stampa non è andata a buon fine.\n\r\n\r"
    "Si consiglia di ridurre le dimensioni della foto.");
