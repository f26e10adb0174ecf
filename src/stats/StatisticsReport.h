#pragma once

#include "report/Report.h"

#include <QImage>
#include <QString>
#include <QStringList>

// The printed statistics: the window's title, the chart as a picture under
// it, then the tables as lines of a fixed-width font, as tall as they need
// (over further pages when they must), and the print date line.
Report prepareStatisticsReport(const QString& title, const QImage& chart, const QStringList& lines);
