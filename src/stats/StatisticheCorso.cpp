/*
 * Runs the course statistics window. Each period change gets a counting job that fills a fresh
 * CourseStatistics on another thread. Back on the window's thread, showCounted draws the chart,
 * fills the type, instructor and lapsed grids, and returns the tables used for print and export. A
 * double-click on a lapsed row looks the person up in the member archive by name and cellular,
 * hands the card and its position to the caller's callback, and closes the window.
 */
#include "stats/StatisticheCorso.h"

#include "members/MemberFiles.h"
#include "shell/FormatSettings.h"
#include "shell/Messages.h"
#include "stats/AttendanceChart.h"
#include "stats/MemberLookup.h"
#include "stats/StatisticsExport.h"

TfrmStatisticheCorso::TfrmStatisticheCorso(QWidget* parent) : StatisticsWindowBase(parent)
{
    setupUi(this);
    prepareStatistics({txtDal, txtAl, prgConteggio, chtPresenze, lblStato, btnStampa, btnEsporta, btnChiudi},
                      kCourseStatisticsExport);
    connect(grdRichiamare, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { grdRichiamareDblClick(row); });
}

void TfrmStatisticheCorso::setCourse(const QString& path, const QString& name)
{
    m_courseFile = path;
    setWindowTitle(QStringLiteral(" Statistiche del corso ") + name);
}

std::function<void()> TfrmStatisticheCorso::countingJob(const Period& period)
{
    // Each count gets its own object. The job captures that pointer and copies of the path and
    // separator, so an earlier job still running writes only into its own result and never into
    // the one shown.
    auto counted = std::make_shared<CourseStatistics>();
    m_counted = counted;
    return [counted, path = m_courseFile, period, separator = systemDateSeparator()] {
        *counted = countCourse(path, period, separator);
    };
}

StatisticsWindowBase::Counted TfrmStatisticheCorso::showCounted()
{
    const CourseStatistics& stats = *m_counted;
    showCourseChart(chtPresenze, stats);
    fillTable(grdTipi, typeTable(stats));
    fillTable(grdIstruttori, instructorTable(stats));
    const TextTable lapsed = lapsedTable(stats);
    fillTable(grdRichiamare, lapsed);
    lblDaConfermare->setText(QStringLiteral("Lezioni da confermare nel periodo: %1").arg(stats.toConfirm));
    lblStato->setText(courseSummary(stats));
    return {{monthTable(stats), typeTable(stats), instructorTable(stats), lapsed}, courseExportTable(stats)};
}

void TfrmStatisticheCorso::grdRichiamareDblClick(int row)
{
    // Grid rows follow the order of lapsed, because lapsedTable pushes one row per entry in that
    // order.
    if (!m_counted || row < 0 || row >= int(m_counted->lapsed.size()))
        return;
    const LapsedParticipant& person = m_counted->lapsed[row];
    const std::optional<FoundMember> found = findMemberByName(memberArchivePath(), person.name, person.cellular);
    if (!found) {
        showInformation(QStringLiteral("La scheda di %1 non è presente nell'archivio degli iscritti.").arg(person.name));
        return;
    }
    if (m_openMember)
        m_openMember(found->member, found->position);
    accept();
}
