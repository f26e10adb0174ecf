#pragma once

#include "report/Report.h"
#include "storage/SchedaLezione.h"

#include <QString>

// The lesson card as it stands on screen, saved or not: what its print and
// preview show.
struct LessonCardPrint {
    QString courseName;  // the open course, as the card's title shows it
    QString position;    // the card's 1-based position; empty before its first save
    TSchedaLezione lesson;
};

// The template of the printed lesson card, one A4 page.
inline const QString kLessonCardTemplate = QStringLiteral(":/reports/scheda_lezione.json");

// Puts the card into the template's text objects, each value trimmed of
// blanks and control characters at both ends; the participants keep their
// lines. The confirmation is not printed.
void fillLessonCardReport(Report& report, const LessonCardPrint& card);

// The template loaded, set upright and filled: the page ready to prepare.
// Raises ReportError when the template cannot be read.
Report lessonCardReport(const LessonCardPrint& card);
