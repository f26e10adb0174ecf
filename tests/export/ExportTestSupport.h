#pragma once

#include "storage/SchedaIscritto.h"
#include "storage/SchedaLezione.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <vector>

namespace reports_test {

// The lesson of the hand-written export "corso_una_lezione.xls": blanks and
// a control character at the ends of two fields, accents, and participants
// that the export leaves out.
inline TSchedaLezione fixtureLesson()
{
    TSchedaLezione lesson;
    lesson.Tipo = QStringLiteral("  Ginnastica dolce ");
    lesson.Data = QStringLiteral("12/03/2026");
    lesson.OraInizio = QStringLiteral("18:30");
    lesson.OraFine = QStringLiteral("19:30");
    lesson.Istruttore = QStringLiteral("Niccolò Bianchi");
    lesson.Partecipanti = QStringLiteral("Rossi Anna (cel. 333111)\r\nVerdi Ugo (cel. 333222)");
    lesson.Totale = QStringLiteral("12");
    lesson.Location = QStringLiteral("Palestra Città\t");
    lesson.Note = QStringLiteral("Portare l'asciugamano");
    lesson.Confermata = TSchedaLezione::confirmationText(true);
    return lesson;
}

// The member of "iscritti_uno.xls": every field filled, the sex and the
// attachments included, which the export leaves out.
inline TSchedaIscritto fixtureMember()
{
    TSchedaIscritto m;
    m.Nominativo = QStringLiteral("Rossi Mario");
    m.Sesso = QStringLiteral("M");
    m.DataNascita = QStringLiteral("01/02/1980");
    m.Cittadinanza = QStringLiteral("Italiana");
    m.LuogoNascita = QStringLiteral("Forlì");
    m.Indirizzo = QStringLiteral("Via Roma 1");
    m.Citta = QStringLiteral("Cesena");
    m.Cap = QStringLiteral("47521");
    m.Nazione = QStringLiteral("Italia");
    m.CodiceFiscale = QStringLiteral("RSSMRA80B01D704X");
    m.Peso = QStringLiteral("80");
    m.Statura = QStringLiteral("180");
    m.ScadenzaCertificato = QStringLiteral("31/12/2026");
    m.Sport = QStringLiteral("Nuoto");
    m.Email = QStringLiteral("mario.rossi@example.it");
    m.TelCasa = QStringLiteral("0547000000");
    m.Cellulare = QStringLiteral("3330000000");
    m.Tessera = QStringLiteral("T-1");
    m.Quota = QStringLiteral("35,00");
    m.RilascioTessera = QStringLiteral("01/01/2026");
    m.ScadenzaTessera = QStringLiteral("31/12/2026");
    m.Praticante = QStringLiteral("Rossi Luca");
    m.LuogoNascitaPraticante = QStringLiteral("Cesena");
    m.DataNascitaPraticante = QStringLiteral("05/06/2012");
    m.IndirizzoPraticante = QStringLiteral("Via Roma 1");
    m.Note = QStringLiteral("Nessuna");
    m.File01 = QStringLiteral("certificato.pdf");
    m.Desc01 = QStringLiteral("Certificato medico");
    return m;
}

// Writes records one after the other, replacing the file.
inline void writeRecords(const QString& path, const std::vector<QByteArray>& records)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write the test archive");
    for (const QByteArray& record : records)
        file.write(record);
}

inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QByteArray fixture(const char* name)
{
    const QByteArray bytes = fileBytes(QStringLiteral(ZEFIRANO_FIXTURES "/") + QLatin1String(name));
    if (bytes.isEmpty())
        qFatal("missing fixture %s", name);
    return bytes;
}

// An export's rows: what lies between the header row and the end.
inline QByteArray bodyRows(const QByteArray& exported)
{
    const qsizetype afterHeader = exported.indexOf("</tr>") + 5;
    const qsizetype end = exported.lastIndexOf("</table>");
    return exported.mid(afterHeader, end - afterHeader);
}

inline QByteArray cell(const QByteArray& text)
{
    return "<td style=\"text-align: left;\">" + text + "</td>";
}

// A cell written as text, so that a spreadsheet evaluates nothing in it.
inline QByteArray textCell(const QByteArray& text)
{
    return "<td style=\"text-align: left; mso-number-format:'\\@';\" sdnum=\"1040;0;@\">" + text + "</td>";
}

}
