#pragma once

#include "shell/StatusHints.h"

#include <QWidget>

#include <initializer_list>
#include <vector>

// The status-line hints of the commands both cards have, in the same words,
// followed by the card's own. `exportCommand` exports the archive to a
// workbook.
template <typename Form>
std::vector<StatusHint> cardHints(const Form& card, QWidget* exportCommand, std::initializer_list<StatusHint> own)
{
    std::vector<StatusHint> hints = {
        {card.cmdNuovo, QStringLiteral("Prepara la schermata per l'inserimento di una nuova scheda.")},
        {card.cmdDuplica, QStringLiteral("Prepara la schermata per l'inserimento di una nuova scheda duplicando i dati correnti.")},
        {card.cmdTrova, QStringLiteral("Trova schede in archivio.")},
        {card.cmdAnteprima, QStringLiteral("Visualizza l'anteprima di stampa della scheda.")},
        {card.cmdStampa, QStringLiteral("Stampa la scheda.")},
        {card.cmdPrimo, QStringLiteral("Visualizza la prima scheda in archivio.")},
        {card.cmdIndietro, QStringLiteral("Visualizza la scheda precedente in archivio.")},
        {card.cmdAvanti, QStringLiteral("Visualizza la scheda successiva in archivio.")},
        {card.cmdUltimo, QStringLiteral("Visualizza l'ultima scheda in archivio.")},
        {exportCommand, QStringLiteral("Esporta l'archivio in un file di Microsoft Excel.")},
        {card.cmdGuida, QStringLiteral("Visualizza la pagina della guida sensibile al contesto.")},
        {card.cmdEsci, QStringLiteral("Esci da questa schermata di lavoro.")},
    };
    hints.insert(hints.end(), own);
    return hints;
}
