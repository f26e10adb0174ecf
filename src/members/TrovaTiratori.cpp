/*
 * Ties the member search window to the member archive: the ten filter boxes, each paired with the
 * record field it matches, the file searched, and what a double-click does with the chosen line.
 * The shared search window takes filters() and searchedFile() to build its list of members, and
 * the Enter key walks the boxes in the order of filterFields(). A double-click reads the records
 * behind the chosen line and hands them to the callback that the mode word in lblMemory calls for.
 */
#include "members/TrovaTiratori.h"

#include "members/MemberFiles.h"
#include "storage/Text.h"

TfrmTrovaTiratori::TfrmTrovaTiratori(QWidget* parent)
    : SearchWindow(parent, {QStringLiteral("Riepilogo dati"), QStringLiteral("Riepilogo schede iscritti")},
                   {&TSchedaIscritto::storedText, LineKind::Member, QStringLiteral("Il presente riepilogo contiene %1 schede")})
{
    chainFilters(filterFields(), {effCampo01, effCampo02, effCampo09, effCampo10, effCampo05,
                                  effCampo06, effCampo07, effCampo08, effCampo03, effCampo04});
}

std::array<QLineEdit*, 10> TfrmTrovaTiratori::filterFields() const
{
    return {txtTiratore, txtDataNasc, txtCittadinanza, txtLuogoNasc, txtCodFisc,
            txtCel, txtTessera, txtArmi, txtEnte, txtNote};
}

std::vector<FilterText> TfrmTrovaTiratori::filters() const
{
    using M = TSchedaIscritto;
    // Each box is matched against one record field, found by its index in TSchedaIscritto, and
    // every box goes out even when empty. The box names don't always match their field: txtArmi
    // filters Praticante and txtEnte filters Sport.
    return {
        {M::fieldIndex(&M::Nominativo), txtTiratore->text()},
        {M::fieldIndex(&M::DataNascita), txtDataNasc->text()},
        {M::fieldIndex(&M::Cittadinanza), txtCittadinanza->text()},
        {M::fieldIndex(&M::LuogoNascita), txtLuogoNasc->text()},
        {M::fieldIndex(&M::CodiceFiscale), txtCodFisc->text()},
        {M::fieldIndex(&M::Cellulare), txtCel->text()},
        {M::fieldIndex(&M::Tessera), txtTessera->text()},
        {M::fieldIndex(&M::Praticante), txtArmi->text()},
        {M::fieldIndex(&M::Sport), txtEnte->text()},
        {M::fieldIndex(&M::Note), txtNote->text()},
    };
}

QString TfrmTrovaTiratori::searchedFile() const
{
    return memberArchivePath();
}

void TfrmTrovaTiratori::lstRecordsDblClick()
{
    // The mode word is trimmed first, so blanks around it in lblMemory don't change the mode;
    // otherwise the comparisons below are exact.
    const QString mode = trimBlanks(lblMemory->text());
    // The card is loaded with every record behind the line in turn, and ends
    // on the last; a booking takes the first alone, since one double-click
    // books one member even when a card was copied.
    bool booked = false;
    // takeSelectedLine calls the lambda once for each record behind the chosen line, with the
    // record's bytes and its position in the member archive.
    takeSelectedLine(memberArchivePath(), LineKind::Member, [&](QByteArrayView record, qint64 position) {
        // A known mode whose callback was never set behaves like an unknown mode word: the
        // double-click does nothing.
        if (mode == QLatin1String("tiratori") && m_loadMember) {
            m_loadMember(TSchedaIscritto::fromBytes(record), position);
        } else if (mode == QLatin1String("corsi") && m_importParticipant && !booked) {
            m_importParticipant(TSchedaIscritto::fromBytes(record));
            // The flag keeps later records of the same line from being booked too.
            booked = true;
        }
    });
}
