#pragma once

#include "storage/SchedaLezione.h"

#include <QFile>
#include <QString>
#include <QStringList>

namespace stats_test {

// A lesson written in one line, as the tables of cases give it:
// "date;type;instructor;present;participant+participant;confirmed[;start]".
// Participant lines are stored as the card stores them, joined by CR LF.
inline TSchedaLezione lessonFrom(const QString& line)
{
    const QStringList f = line.split(QLatin1Char(';'));
    TSchedaLezione lesson;
    lesson.Data = f.value(0);
    lesson.Tipo = f.value(1);
    lesson.Istruttore = f.value(2);
    lesson.Totale = f.value(3);
    lesson.Partecipanti = f.value(4).isEmpty() ? QString() : f.value(4).split(QLatin1Char('+')).join(QStringLiteral("\r\n"));
    lesson.Confermata = f.value(5);
    lesson.OraInizio = f.value(6, QStringLiteral("18:00"));
    lesson.OraFine = QStringLiteral("19:00");
    return lesson;
}

// Writes a course file of the lessons given as lines; false if it cannot.
inline bool writeCourse(const QString& path, const QStringList& lessons)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    for (const QString& line : lessons) {
        if (file.write(lessonFrom(line).toBytes()) != TSchedaLezione::Size)
            return false;
    }
    return true;
}

}  // namespace stats_test
