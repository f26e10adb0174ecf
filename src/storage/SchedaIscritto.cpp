/*
 * Builds the member record's field table once and keeps it. packedFields sets each entry's offset
 * to the running sum of the widths before it, where a width is capacity + 1, and asserts the total
 * equals Size. For example, Nominativo sits at 0 and takes 51 bytes, Sesso sits at 51 and takes 2,
 * and DataNascita starts at 53.
 */
#include "storage/SchedaIscritto.h"

// Offsets follow from the capacities: each field is its length byte plus N bytes,
// packed one after the other.
const std::array<TSchedaIscritto::Field, TSchedaIscritto::FieldCount>& TSchedaIscritto::fields()
{
    using Card = TSchedaIscritto;
    // The 32 capacities add up to 3157, and the 32 length bytes bring that to 3189. Moving, adding
    // or resizing an entry shifts every later field's bytes, so files written before the change
    // would read wrong.
    static const auto table = packedFields<Size>(std::array<Field, FieldCount>{{
        {"Nominativo", 50, 0, &Card::Nominativo},
        {"Sesso", 1, 0, &Card::Sesso},
        {"DataNascita", 10, 0, &Card::DataNascita},
        {"Cittadinanza", 50, 0, &Card::Cittadinanza},
        {"LuogoNascita", 50, 0, &Card::LuogoNascita},
        {"Indirizzo", 120, 0, &Card::Indirizzo},
        {"Citta", 50, 0, &Card::Citta},
        {"Cap", 10, 0, &Card::Cap},
        {"Nazione", 50, 0, &Card::Nazione},
        {"CodiceFiscale", 16, 0, &Card::CodiceFiscale},
        {"Peso", 50, 0, &Card::Peso},
        {"Statura", 120, 0, &Card::Statura},
        {"ScadenzaCertificato", 120, 0, &Card::ScadenzaCertificato},
        {"Sport", 120, 0, &Card::Sport},
        {"Email", 50, 0, &Card::Email},
        {"TelCasa", 30, 0, &Card::TelCasa},
        {"Cellulare", 30, 0, &Card::Cellulare},
        {"Tessera", 50, 0, &Card::Tessera},
        {"Quota", 50, 0, &Card::Quota},
        {"RilascioTessera", 10, 0, &Card::RilascioTessera},
        {"ScadenzaTessera", 10, 0, &Card::ScadenzaTessera},
        {"Praticante", 50, 0, &Card::Praticante},
        {"LuogoNascitaPraticante", 50, 0, &Card::LuogoNascitaPraticante},
        {"DataNascitaPraticante", 10, 0, &Card::DataNascitaPraticante},
        {"IndirizzoPraticante", 250, 0, &Card::IndirizzoPraticante},
        {"Note", 250, 0, &Card::Note},
        {"File01", 250, 0, &Card::File01},
        {"File02", 250, 0, &Card::File02},
        {"File03", 250, 0, &Card::File03},
        {"Desc01", 250, 0, &Card::Desc01},
        {"Desc02", 250, 0, &Card::Desc02},
        {"Desc03", 250, 0, &Card::Desc03},
    }});
    // The function-local static is built on the first call and lives to program end, so the
    // reference returned stays valid.
    return table;
}
