#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// "Stampa" of a result-list window: prints its lines under the window's
// title through the print dialog. A failure of the engine or the printer
// is told with an error box; cancelling the dialog prints nothing.
void printListReport(const QString& reportName, const QString& title, const QStringList& lines, QWidget* parent);
