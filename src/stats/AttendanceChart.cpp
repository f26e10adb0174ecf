/*
 * Builds the two statistics charts and a printable image of them with Qt Charts. Each show
 * function first calls freshChart, which replaces the view's chart and builds a month category
 * axis from the counted months. It then fills bars, and for a course a line, in month order, and
 * ties them to value axes made by countAxis. chartPicture draws whatever chart the view holds at
 * that moment, so it follows one of the show functions.
 */
#include "stats/AttendanceChart.h"

#include "stats/StatisticsTables.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QFont>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {
// The 7-point font shared by the labels of the month axis and the count axes.
QFont axisFont()
{
    QFont font;
    font.setPointSize(7);
    return font;
}

// A fresh chart on the view, the old one deleted with it, and the month axis.
QChart* freshChart(QChartView* view, const std::vector<MonthCount>& months, QBarCategoryAxis** monthAxis)
{
    // The categories follow the order of the months vector, so bar group i and line point i both
    // sit on month i.
    auto* chart = new QChart();
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));
    auto* axis = new QBarCategoryAxis(chart);
    for (const MonthCount& month : months)
        axis->append(monthLabel(month.month));
    axis->setLabelsFont(axisFont());
    chart->addAxis(axis, Qt::AlignBottom);
    *monthAxis = axis;
    // The old chart is deleted only after setChart has switched the view to the new one. The new
    // chart's axes are created with the chart as parent and go with it on the next call.
    QChart* old = view->chart();
    view->setChart(chart);
    delete old;
    return chart;
}

// An axis from 0 with at most five whole steps, so that counts read as the
// whole numbers they are.
QValueAxis* countAxis(QChart* chart, double highest, Qt::Alignment side)
{
    auto* axis = new QValueAxis(chart);
    // For a highest value of 23, step is ceil(4.6) = 5 and the range is 0 to 5 × 5 = 25, with
    // ticks every 5. An average of 7.4 gives step 2 and a range of 0 to 8. A highest of 0 still
    // gives a 0 to 1 axis, since both factors are kept at least 1.
    const double step = std::max(1.0, std::ceil(highest / 5.0));
    axis->setRange(0, step * std::max(1.0, std::ceil(highest / step)));
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    axis->setTickInterval(step);
    axis->setLabelFormat(QStringLiteral("%d"));
    axis->setLabelsFont(axisFont());
    chart->addAxis(axis, side);
    return axis;
}
}  // namespace

void showCourseChart(QChartView* view, const CourseStatistics& stats)
{
    QBarCategoryAxis* months = nullptr;
    QChart* chart = freshChart(view, stats.months, &months);
    auto* lessons = new QBarSet(QStringLiteral("Lezioni"));
    auto* present = new QBarSet(QStringLiteral("Presenti"));
    auto* average = new QLineSeries();
    average->setName(QStringLiteral("Media presenti per lezione"));
    double highest = 0;
    double highestAverage = 0;
    for (qsizetype i = 0; i < qsizetype(stats.months.size()); ++i) {
        const AttendanceCount& count = stats.months[i].count;
        lessons->append(count.lessons);
        present->append(double(count.present));
        average->append(double(i), count.average());
        // Lessons and present share the left axis, so it is fitted to the larger of the two. The
        // average line gets its own right-hand axis, fitted to the highest average.
        highest = std::max({highest, double(count.lessons), double(count.present)});
        highestAverage = std::max(highestAverage, count.average());
    }
    auto* bars = new QBarSeries();
    bars->append(lessons);
    bars->append(present);
    chart->addSeries(bars);
    chart->addSeries(average);
    QValueAxis* counts = countAxis(chart, highest, Qt::AlignLeft);
    QValueAxis* averages = countAxis(chart, highestAverage, Qt::AlignRight);
    bars->attachAxis(months);
    bars->attachAxis(counts);
    average->attachAxis(months);
    average->attachAxis(averages);
}

void showMemberChart(QChartView* view, const MemberAttendance& attendance)
{
    QBarCategoryAxis* months = nullptr;
    QChart* chart = freshChart(view, attendance.months, &months);
    auto* attended = new QBarSet(QStringLiteral("Lezioni frequentate"));
    double highest = 0;
    // Each month's count holds one add(1) per attended lesson, so its lessons field is the number
    // of lessons attended.
    for (const MonthCount& month : attendance.months) {
        attended->append(month.count.lessons);
        highest = std::max(highest, double(month.count.lessons));
    }
    auto* bars = new QBarSeries();
    bars->append(attended);
    chart->addSeries(bars);
    QValueAxis* counts = countAxis(chart, highest, Qt::AlignLeft);
    bars->attachAxis(months);
    bars->attachAxis(counts);
}

QImage chartPicture(QChartView* view)
{
    // A chart just filled lays out its axes and legend on the next turn of
    // the event loop; a print that comes first must not find them empty.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // The image is twice the view's size on each side. It is filled white because a new QImage's
    // pixels are not initialised. The viewport's rect is scaled to fill the whole picture.
    QImage picture(view->size() * 2, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    view->render(&painter, QRectF(picture.rect()), view->viewport()->rect());
    return picture;
}
