/*
 * Builds the lesson record's field table by packing the arrays in order to 5897 bytes. It also
 * maps Confermata to and from a yes/no value through the shared text helpers.
 */
#include "storage/SchedaLezione.h"

#include "storage/Text.h"

// The arrays are packed one after the other.
const std::array<TSchedaLezione::Field, TSchedaLezione::FieldCount>& TSchedaLezione::fields()
{
    using Card = TSchedaLezione;
    // The widths are the array lengths themselves and add up to 5897. Confermata's 3 bytes hold 2
    // bytes of text plus the zero.
    static const auto table = packedFields<Size>(std::array<Field, FieldCount>{{
        {"Tipo", 121, 0, &Card::Tipo},
        {"Data", 11, 0, &Card::Data},
        {"OraInizio", 6, 0, &Card::OraInizio},
        {"OraFine", 6, 0, &Card::OraFine},
        {"Istruttore", 121, 0, &Card::Istruttore},
        {"Partecipanti", 5001, 0, &Card::Partecipanti},
        {"Totale", 6, 0, &Card::Totale},
        {"Location", 121, 0, &Card::Location},
        {"Note", 501, 0, &Card::Note},
        {"Confermata", 3, 0, &Card::Confermata},
    }});
    return table;
}

std::optional<bool> TSchedaLezione::confirmed() const
{
    return yesNoValue(Confermata);
}

QString TSchedaLezione::confirmationText(bool confirmed)
{
    return yesNoText(confirmed);
}
