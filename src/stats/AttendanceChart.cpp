#include "stats/AttendanceChart.h"

#include "stats/StatisticsTables.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>

#include <algorithm>

namespace {
// A fresh chart on the view, the old one deleted with it, and the month axis.
QChart* freshChart(QChartView* view, const std::vector<MonthCount>& months, QBarCategoryAxis** monthAxis)
{
    auto* chart = new QChart();
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));
    auto* axis = new QBarCategoryAxis(chart);
    for (const MonthCount& month : months)
        axis->append(monthLabel(month.month));
    chart->addAxis(axis, Qt::AlignBottom);
    *monthAxis = axis;
    QChart* old = view->chart();
    view->setChart(chart);
    delete old;
    return chart;
}

QValueAxis* countAxis(QChart* chart, double highest, Qt::Alignment side)
{
    auto* axis = new QValueAxis(chart);
    axis->setLabelFormat(QStringLiteral("%d"));
    axis->setRange(0, std::max(1.0, highest));
    axis->applyNiceNumbers();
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
    averages->setLabelFormat(QStringLiteral("%.1f"));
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
    QImage picture(view->size() * 2, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    view->render(&painter, QRectF(picture.rect()), view->viewport()->rect());
    return picture;
}
