/*
 * Builds the printed member card from a template report. The photo goes into the picture object
 * imgLogo, and each field named in kPrintedFields goes into its text object. memberCardReport
 * loads the template, sets it upright and then fills it. fillMemberCardReport can also fill a
 * report loaded elsewhere.
 */
#include "members/MemberCardReport.h"

#include <utility>

namespace {
// Each printed value: the text object, named after the card's control that
// shows the field, in the order they are filled.
const std::pair<const char*, QString TSchedaIscritto::*> kPrintedFields[] = {
    {"txtTiratore", &TSchedaIscritto::Nominativo},
    {"txtSesso", &TSchedaIscritto::Sesso},
    {"txtDataNasc", &TSchedaIscritto::DataNascita},
    {"txtCittadinanza", &TSchedaIscritto::Cittadinanza},
    {"txtLuogoNasc", &TSchedaIscritto::LuogoNascita},
    {"txtIndirizzo", &TSchedaIscritto::Indirizzo},
    {"txtCitta", &TSchedaIscritto::Citta},
    {"txtCap", &TSchedaIscritto::Cap},
    {"txtNazione", &TSchedaIscritto::Nazione},
    {"txtCodFisc", &TSchedaIscritto::CodiceFiscale},
    {"txtGruppo", &TSchedaIscritto::Peso},
    {"txtProfessione", &TSchedaIscritto::Statura},
    {"txtStudio", &TSchedaIscritto::ScadenzaCertificato},
    {"txtEnte", &TSchedaIscritto::Sport},
    {"txtEmail", &TSchedaIscritto::Email},
    {"txtTel", &TSchedaIscritto::TelCasa},
    {"txtCel", &TSchedaIscritto::Cellulare},
    {"txtTessera", &TSchedaIscritto::Tessera},
    {"txtQuota", &TSchedaIscritto::Quota},
    {"txtInizioTes", &TSchedaIscritto::RilascioTessera},
    {"txtFineTes", &TSchedaIscritto::ScadenzaTessera},
    {"txtArmi", &TSchedaIscritto::Praticante},
    {"txtPorto", &TSchedaIscritto::LuogoNascitaPraticante},
    {"txtInizioPor", &TSchedaIscritto::DataNascitaPraticante},
    {"txtFinePor", &TSchedaIscritto::IndirizzoPraticante},
    {"txtNote", &TSchedaIscritto::Note},
};
}

void fillMemberCardReport(Report& report, const MemberCardPrint& card)
{
    // The photo is placed exactly as the caller passed it; no stock picture is substituted here.
    report.pictureObject(QStringLiteral("imgLogo")).picture = card.photo;
    // Objects are paired with fields by the table, not by matching names. To change what prints
    // where, edit the table.
    for (const auto& [object, field] : kPrintedFields)
        report.setTrimmedText(QLatin1String(object), card.member.*field);
}

Report memberCardReport(const MemberCardPrint& card)
{
    Report report = Report::load(kMemberCardTemplate);
    // Set after loading, so the card prints upright whatever orientation the template holds.
    report.landscape = false;
    fillMemberCardReport(report, card);
    return report;
}
