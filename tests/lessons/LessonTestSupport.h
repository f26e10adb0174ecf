#pragma once

#include "lessons/Corsi.h"
#include "storage/SchedaLezione.h"
#include "support/WindowControls.h"

#include <QFile>
#include <QString>

namespace lessons_test {

// A lesson as a course file holds it; k tells lessons apart.
inline TSchedaLezione lessonNumber(int k)
{
    TSchedaLezione lesson;
    lesson.Tipo = QStringLiteral("Lezione %1").arg(k);
    lesson.Data = QStringLiteral("%1/03/2026").arg(k, 2, 10, QLatin1Char('0'));
    lesson.OraInizio = QStringLiteral("18:00");
    lesson.OraFine = QStringLiteral("19:00");
    lesson.Istruttore = QStringLiteral("Marta");
    lesson.Partecipanti = QStringLiteral("Rossi Anna (cel. 333111)\r\nBianchi Luca (cel. 333222)");
    lesson.Totale = QString::number(k);
    lesson.Location = QStringLiteral("Sala %1").arg(k);
    lesson.Note = QString();
    lesson.Confermata = TSchedaLezione::confirmationText(true);
    return lesson;
}

// Replaces the course file with lessons 1 to count, each made by `lesson`;
// false if it cannot be written.
inline bool writeLessons(const QString& courseFile, int count, TSchedaLezione (*lesson)(int) = lessonNumber)
{
    QFile file(courseFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    for (int k = 1; k <= count; ++k)
        file.write(lesson(k).toBytes());
    return true;
}

// A lesson that Save accepts, with blanks, a no-break space and an accented
// letter that must reach the file as typed.
inline void fillValidLesson(TfrmCorsi* w)
{
    ui<QLineEdit>(w, "txtTipo")->setText(QStringLiteral("  Pilates"));
    ui<QLineEdit>(w, "txtData")->setText(QStringLiteral("07/03/2025"));
    ui<QLineEdit>(w, "txtOraInizio")->setText(QStringLiteral("9.30"));
    ui<QLineEdit>(w, "txtOraFine")->setText(QStringLiteral("10:30"));
    ui<QLineEdit>(w, "txtIstruttore")->setText(QStringLiteral("Giulia "));
    // A no-break space, as a name may hold, is a character of its own.
    ui<QPlainTextEdit>(w, "txtPartecipanti")->setPlainText(QStringLiteral("Rossi Anna (cel. 333111)\nVerdi\u00A0Ugo (cel. 333444)\n"));
    ui<QLineEdit>(w, "txtTotale")->setText(QStringLiteral("12"));
    ui<QLineEdit>(w, "txtLocation")->setText(QStringLiteral("Sala è"));
    ui<QLineEdit>(w, "txtNote")->setText(QStringLiteral("Portare il tappetino"));
    ui<QCheckBox>(w, "chkConfermata")->setChecked(true);
}

}
