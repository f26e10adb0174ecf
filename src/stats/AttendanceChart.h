#pragma once

#include "stats/CourseStatistics.h"
#include "stats/MemberAttendance.h"

#include <QImage>

class QChartView;

// The charts of the statistics windows, drawn by Qt Charts: one category per
// month of the period.

// Lessons held and people present per month as bars ("Lezioni",
// "Presenti"), and the average present per lesson as a line.
void showCourseChart(QChartView* view, const CourseStatistics& stats);

// Lessons attended per month as bars ("Lezioni frequentate").
void showMemberChart(QChartView* view, const MemberAttendance& attendance);

// The chart as the printed page shows it: drawn at twice the size it has on
// the screen, on white.
QImage chartPicture(QChartView* view);
