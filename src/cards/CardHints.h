/*
 * Builds the status-line hint list for a record card: twelve shared commands, each with its text
 * and shortcut, followed by the card's own hints. Form must expose the shared command members
 * under these names. The export command is passed in rather than read from Form.
 */
#pragma once

#include "shell/StatusHints.h"

#include <QWidget>

#include <initializer_list>
#include <vector>

// The status-line hints of the commands both cards have, in the same words
// and with the same keys, followed by the card's own. `exportCommand`
// exports the archive to a workbook.
template <typename Form>
std::vector<StatusHint> cardHints(const Form& card, QWidget* exportCommand, std::initializer_list<StatusHint> own)
{
    // Each entry pairs a widget with its hint and its key, and the order here is the order of the
    // list returned.
    std::vector<StatusHint> hints = {
        {card.cmdNuovo, QStringLiteral("Prepara la schermata per l'inserimento di una nuova scheda."), QKeySequence(Qt::CTRL | Qt::Key_N)},
        {card.cmdDuplica, QStringLiteral("Prepara la schermata per l'inserimento di una nuova scheda duplicando i dati correnti."), QKeySequence(Qt::CTRL | Qt::Key_D)},
        {card.cmdTrova, QStringLiteral("Trova schede in archivio."), QKeySequence(Qt::CTRL | Qt::Key_F)},
        {card.cmdAnteprima, QStringLiteral("Visualizza l'anteprima di stampa della scheda."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P)},
        {card.cmdStampa, QStringLiteral("Stampa la scheda."), QKeySequence(Qt::CTRL | Qt::Key_P)},
        {card.cmdPrimo, QStringLiteral("Visualizza la prima scheda in archivio."), QKeySequence(Qt::CTRL | Qt::Key_Home)},
        {card.cmdIndietro, QStringLiteral("Visualizza la scheda precedente in archivio."), QKeySequence(Qt::Key_PageUp)},
        {card.cmdAvanti, QStringLiteral("Visualizza la scheda successiva in archivio."), QKeySequence(Qt::Key_PageDown)},
        {card.cmdUltimo, QStringLiteral("Visualizza l'ultima scheda in archivio."), QKeySequence(Qt::CTRL | Qt::Key_End)},
        {exportCommand, QStringLiteral("Esporta l'archivio in un file di Microsoft Excel."), QKeySequence(Qt::CTRL | Qt::Key_E)},
        {card.cmdGuida, QStringLiteral("Visualizza la pagina della guida sensibile al contesto."), QKeySequence(Qt::Key_F1)},
        {card.cmdEsci, QStringLiteral("Esci da questa schermata di lavoro."), QKeySequence(Qt::Key_Escape)},
    };
    // The card's own hints go last, in the order given; an empty list leaves the shared twelve
    // alone.
    hints.insert(hints.end(), own);
    return hints;
}
