#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// "Stampa" of a result-list window: prints its lines under the window's
// title, with the date line after the last one, on A4 landscape pages.
void printListReport(const QString& reportName, const QString& title, const QStringList& lines, QWidget* parent);
