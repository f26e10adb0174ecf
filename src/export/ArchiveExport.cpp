/*
 * Builds the two export descriptions, one for a course's lessons and one for the member archive.
 * Each is a function-local static, made on the first call and then shared by reference. Columns
 * are written as compact rows of literals, and columnsOf turns each row into an ExportColumn. In
 * doing so it resolves the record field's name to its index through the record type's fieldIndex.
 */
#include "export/ArchiveExport.h"

#include "storage/SchedaIscritto.h"
#include "storage/SchedaLezione.h"

namespace {

// Named values for the readOnly flag, so that each column row reads as words instead of a bare
// true or false.
constexpr bool Editable = false;
constexpr bool ReadOnly = true;

// A column as the tables of the two exports are written: the record field by
// its name in the record format, and what it holds when it is not plain text.
// Every other field, weight and height included, stays text.
struct ColumnRow {
    // The grid column's name, kept in Latin-1 and converted by columnsOf.
    const char* name;
    // A UTF-16 literal, so headers with accented letters such as "Città" keep them.
    const char16_t* header;
    int width;
    bool readOnly;
    // The spreadsheet column's width, set apart from the grid's width in pixels.
    int exportWidth;
    // Looked up by name in the record format when the table is built, not stored as an index.
    const char* field;
    // Defaults to Text, so rows for plain fields leave the last entry out.
    CellKind kind = CellKind::Text;
};

// Record must supply a static fieldIndex that maps a field name to its index. The columns come out
// in the order of the rows given, which becomes the grid's column order from column 1 on.
template <typename Record>
std::vector<ExportColumn> columnsOf(std::initializer_list<ColumnRow> rows)
{
    std::vector<ExportColumn> columns;
    for (const ColumnRow& row : rows) {
        // Converts the name from Latin-1 and the header from UTF-16, and carries width, read-only
        // flag, export width and kind over unchanged.
        columns.push_back({QString::fromLatin1(row.name), QString::fromUtf16(row.header), row.width, row.readOnly,
                           row.exportWidth, Record::fieldIndex(row.field), row.kind});
    }
    return columns;
}

}  // namespace

// The static is built on the first call only, so every later call returns the same object and
// reuses its resolved field indices.
const ArchiveExport& lessonExport()
{
    // The participants are neither shown nor exported.
    static const ArchiveExport lessons{
        QStringLiteral("Archivio_Lezioni_Corso.xls"),
        QStringLiteral("Archivio_Lezioni_Corso.xlsx"),
        QStringLiteral("Archivio Lezioni Corso"),
        TSchedaLezione::Size,
        columnsOf<TSchedaLezione>({
            {"colTipo", u"Tipo lezione", 250, Editable, 300, "Tipo"},
            {"colData", u"Data lezione", 160, ReadOnly, 180, "Data", CellKind::Date},
            {"colOraInizio", u"Ora inizio", 140, Editable, 160, "OraInizio", CellKind::Time},
            {"colOraFine", u"Ora fine", 140, ReadOnly, 160, "OraFine", CellKind::Time},
            {"colIstruttore", u"Istruttore", 220, Editable, 300, "Istruttore"},
            {"colTotale", u"Totale presenti", 140, ReadOnly, 180, "Totale", CellKind::Count},
            {"colLocation", u"Location", 250, Editable, 300, "Location"},
            {"colNote", u"Note", 350, Editable, 400, "Note"},
            {"colConfermata", u"Confermata", 140, ReadOnly, 180, "Confermata"},
        }),
        &TSchedaLezione::storedText,
    };
    // The reference stays valid for the program's whole run, since it points to a static.
    return lessons;
}

// Built on its first call like the lesson export, with the member record's field indices resolved
// once.
const ArchiveExport& memberExport()
{
    // The sex and the attachments are neither shown nor exported. Some column
    // names are older than the fields they now show; they stay as they are.
    static const ArchiveExport members{
        QStringLiteral("Archivio_Iscritti.xls"),
        QStringLiteral("Archivio_Iscritti.xlsx"),
        QStringLiteral("Riepilogo Iscritti"),
        TSchedaIscritto::Size,
        columnsOf<TSchedaIscritto>({
            {"colTiratore", u"Cognome e nome", 250, ReadOnly, 250, "Nominativo"},
            {"colDataNasc", u"Data di nascita", 150, ReadOnly, 200, "DataNascita", CellKind::Date},
            {"colCittadinanza", u"Cittadinanza", 200, ReadOnly, 250, "Cittadinanza"},
            {"colLuogoNasc", u"Luogo di nascita", 250, Editable, 300, "LuogoNascita"},
            {"colIndirizzo", u"Indirizzo di residenza", 250, Editable, 300, "Indirizzo"},
            {"colCitta", u"Città", 220, Editable, 250, "Citta"},
            {"colCAP", u"CAP", 100, Editable, 150, "Cap"},
            {"colNazione", u"Nazione", 200, ReadOnly, 250, "Nazione"},
            {"colCodFisc", u"Codice fiscale", 180, ReadOnly, 250, "CodiceFiscale"},
            {"colGruppo", u"Peso in kg", 150, Editable, 200, "Peso"},
            {"colProfessione", u"Statura in cm", 150, ReadOnly, 200, "Statura"},
            {"colStudio", u"Scad. certificato medico", 180, ReadOnly, 250, "ScadenzaCertificato", CellKind::Date},
            {"colEnte", u"Attività sportiva", 300, ReadOnly, 400, "Sport"},
            {"colEmail", u"E-mail", 220, Editable, 250, "Email"},
            {"colTelCasa", u"Tel. casa", 180, ReadOnly, 200, "TelCasa"},
            {"colTelCel", u"Tel. cellulare", 180, Editable, 200, "Cellulare"},
            {"colTessera", u"Tessera n.", 200, ReadOnly, 250, "Tessera"},
            {"colQuota", u"Quota", 150, Editable, 200, "Quota", CellKind::Fee},
            {"colInizioTes", u"Data di rilascio", 150, Editable, 200, "RilascioTessera", CellKind::Date},
            {"colFineTes", u"Data di scadenza", 150, Editable, 200, "ScadenzaTessera", CellKind::Date},
            {"colArmi", u"Praticante", 250, Editable, 250, "Praticante"},
            {"colPorto", u"Luogo di nascita", 250, Editable, 300, "LuogoNascitaPraticante"},
            {"colInizioPor", u"Data di nascita", 150, Editable, 200, "DataNascitaPraticante", CellKind::Date},
            {"colFinePor", u"Indirizzo", 300, Editable, 400, "IndirizzoPraticante"},
            {"colNote", u"Note", 350, Editable, 400, "Note"},
        }),
        &TSchedaIscritto::storedText,
    };
    // Every caller shares this one object, which it can only read.
    return members;
}
