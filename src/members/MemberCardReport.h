#pragma once

#include "report/Report.h"
#include "storage/SchedaIscritto.h"

#include <QImage>
#include <QString>

// The member card as it stands on screen, saved or not, with the picture its
// photo box shows: what its print and preview show.
struct MemberCardPrint {
    QImage photo;
    TSchedaIscritto member;
};

// The template of the printed member card, one A4 page.
inline const QString kMemberCardTemplate = QStringLiteral(":/reports/scheda_iscritto.json");

// Puts the photo into the picture object imgLogo and the card's 26 data
// fields into the text objects named after the card's controls, each value
// trimmed of blanks and control characters at both ends. The attachments are
// not printed.
void fillMemberCardReport(Report& report, const MemberCardPrint& card);

// The template loaded, set upright and filled: the page ready to prepare.
// Raises ReportError when the template cannot be read.
Report memberCardReport(const MemberCardPrint& card);
