/*
 * Searches the open course file with up to six filters. Each filter pairs a lesson field's index
 * with the text typed for it. A double-click takes the chosen line, but it reaches the load
 * callback only in mode "corsi" and only when a callback is set.
 */
#include "lessons/TrovaLezioni.h"

#include "storage/Text.h"

TfrmTrovaLezioni::TfrmTrovaLezioni(QWidget* parent)
    : SearchWindow(parent, {QStringLiteral("Riepilogo dati"), QStringLiteral("Riepilogo lezioni programmate")},
                   {&TSchedaLezione::storedText, LineKind::Lesson, QStringLiteral("Il presente riepilogo contiene %1 schede.")})
{
    // The six filter fields and their matching eff widgets are passed in the same order, pair by
    // pair. Reordering one list without the other would mismatch them.
    chainFilters(filterFields(), {effTipo, effIstruttore, effData, effOraInizio, effPartecipanti, effNote});
}

std::array<QLineEdit*, 6> TfrmTrovaLezioni::filterFields() const
{
    return {txtTipo, txtIstruttore, txtData, txtOraInizio, txtPartecipanti, txtNote};
}

std::vector<FilterText> TfrmTrovaLezioni::filters() const
{
    using L = TSchedaLezione;
    // The field indices come from the member pointers, so these filters follow the record layout
    // of TSchedaLezione rather than fixed numbers.
    return {
        {L::fieldIndex(&L::Tipo), txtTipo->text()},
        {L::fieldIndex(&L::Istruttore), txtIstruttore->text()},
        {L::fieldIndex(&L::Data), txtData->text()},
        {L::fieldIndex(&L::OraInizio), txtOraInizio->text()},
        {L::fieldIndex(&L::Partecipanti), txtPartecipanti->text()},
        {L::fieldIndex(&L::Note), txtNote->text()},
    };
}

void TfrmTrovaLezioni::lstRecordsDblClick()
{
    // The mode is read once, before the line is taken. Blanks around the label's text are ignored,
    // so " corsi " still counts as the lesson card.
    const bool forTheCard = trimBlanks(lblMemory->text()) == QLatin1String("corsi");
    takeSelectedLine(m_courseFile, LineKind::Lesson, [&](QByteArrayView record, qint64 position) {
        if (forTheCard && m_loadLesson)
            m_loadLesson(TSchedaLezione::fromBytes(record), position);
    });
}
