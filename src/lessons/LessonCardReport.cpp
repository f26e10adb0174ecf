/*
 * Loads the lesson-card template, sets it to portrait and writes the course name, the "Lezione n."
 * label and each lesson field into the named text objects. Each value is trimmed at both ends. The
 * card comes whole from the caller, so the course file is never read and unsaved edits print as
 * shown. The template's object names must match these strings, because each value is written into
 * the object of that name.
 */
#include "lessons/LessonCardReport.h"

#include "storage/Text.h"

void fillLessonCardReport(Report& report, const LessonCardPrint& card)
{
    const TSchedaLezione& lesson = card.lesson;
    report.setTrimmedText(QStringLiteral("lblNome"), card.courseName);
    // The label stays "Lezione n. " for a card not yet saved.
    report.textObject(QStringLiteral("txtPagina")).setText(QStringLiteral("Lezione n. ") + trimBlanks(card.position));
    report.setTrimmedText(QStringLiteral("txtTipo"), lesson.Tipo);
    report.setTrimmedText(QStringLiteral("txtData"), lesson.Data);
    report.setTrimmedText(QStringLiteral("txtOraInizio"), lesson.OraInizio);
    report.setTrimmedText(QStringLiteral("txtOraFine"), lesson.OraFine);
    report.setTrimmedText(QStringLiteral("txtIstruttore"), lesson.Istruttore);
    report.setTrimmedText(QStringLiteral("txtPartecipanti"), lesson.Partecipanti);
    report.setTrimmedText(QStringLiteral("txtTotale"), lesson.Totale);
    report.setTrimmedText(QStringLiteral("txtLocation"), lesson.Location);
    report.setTrimmedText(QStringLiteral("txtNote"), lesson.Note);
}

Report lessonCardReport(const LessonCardPrint& card)
{
    Report report = Report::load(kLessonCardTemplate);
    // The page is portrait whatever the loaded template holds.
    report.landscape = false;
    fillLessonCardReport(report, card);
    return report;
}
