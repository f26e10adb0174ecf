#pragma once

#include "stats/StatisticsTables.h"

#include <QString>

// The statistics exports: a table of text written by the export writer, in
// the program folder, beside the archive exports.

// "Statistiche_Corso.xls" and "Presenze_Iscritto.xls".
inline const QString kCourseStatisticsExport = QStringLiteral("Statistiche_Corso.xls");
inline const QString kMemberAttendanceExport = QStringLiteral("Presenze_Iscritto.xls");

// Writes the table, its headers as the header row, to `path`, replacing an
// earlier file only once it is complete; false, with the reason in `error`,
// when it could not be written.
bool exportTextTable(const QString& path, const TextTable& table, QString* error);
