#pragma once

#include "report/Report.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// "Stampa eseguita in data dd/mm/yyyy alle ore ..." for the given moment.
QString printDateLine(const QDateTime& when);

// The list report filled: the title bar, the lines as they are (trailing
// blanks included) in a data band as tall as they need, the date line after.
Report prepareListReport(const QString& reportName, const QString& title, const QStringList& lines);
