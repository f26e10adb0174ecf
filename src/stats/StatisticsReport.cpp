/*
 * Fills the statistics report layout loaded from resources with the title, the chart, the print
 * date and the table lines. The table text object and the MasterData band are sized to the number
 * of lines.
 */
#include "stats/StatisticsReport.h"

#include "lists/ListReport.h"
#include "shell/Clock.h"

namespace {
// The height of a table line in millimetres, and what the band adds below them.
constexpr double kLineHeight = 3.3925;
constexpr double kBelowLines = 3;
}  // namespace

Report prepareStatisticsReport(const QString& title, const QImage& chart, const QStringList& lines)
{
    Report report = Report::load(QStringLiteral(":/reports/statistiche.json"));
    report.name = title;
    report.textObject(QStringLiteral("txtTitolo")).setText(title);
    report.pictureObject(QStringLiteral("imgGrafico")).picture = chart;
    report.textObject(QStringLiteral("txtPagina")).setText(printDateLine(now()));
    ReportObject& text = report.textObject(QStringLiteral("txtTabelle"));
    text.lines = lines;
    text.lineHeight = kLineHeight;
    // Twenty lines give 20 × 3.3925 = 67.85 mm for the text and 70.85 mm for the band.
    const double height = kLineHeight * lines.size();
    text.setHeight(height);
    report.band(QStringLiteral("MasterData")).setHeight(height + kBelowLines);
    return report;
}
