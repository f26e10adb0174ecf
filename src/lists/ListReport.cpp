#include "lists/ListReport.h"

#include "report/Report.h"
#include "shell/Clock.h"
#include "shell/FormatSettings.h"

#include <QLocale>
#include <QRegularExpression>

namespace {

// The height of a list line, and what the data band adds below the lines,
// in the engine's units.
constexpr double kUnitsPerLine = 12.822;
constexpr double kBandUnitsBelowLines = 10;

// The system's long time form, without the time zone Qt adds to it.
QString longTimeText(const QTime& time)
{
    QString format = QLocale::system().timeFormat(QLocale::LongFormat);
    static const QRegularExpression zone(QStringLiteral("\\s*\\bt+\\b"));
    format.remove(zone);
    return QLocale::system().toString(time, format.trimmed());
}

}  // namespace

QString printDateLine(const QDateTime& when)
{
    return QStringLiteral("Stampa eseguita in data ") + dateToText(when.date()) + QStringLiteral(" alle ore ") +
           longTimeText(when.time());
}

Report prepareListReport(const QString& reportName, const QString& title, const QStringList& lines)
{
    Report report = Report::load(QStringLiteral(":/reports/riepilogo.json"));
    report.name = reportName;
    report.textObject(QStringLiteral("txtTitolo")).setText(title);
    report.textObject(QStringLiteral("txtPagina")).setText(printDateLine(now()));
    ReportObject& text = report.textObject(QStringLiteral("txtRiepilogo"));
    // The lines go in as they are, trailing blanks included.
    text.lines = lines;
    text.lineHeight = unitsToMillimetres(kUnitsPerLine);
    const double height = unitsToMillimetres(kUnitsPerLine * lines.size());
    text.setHeight(height);
    report.band(QStringLiteral("MasterData")).setHeight(height + unitsToMillimetres(kBandUnitsBelowLines));
    return report;
}
