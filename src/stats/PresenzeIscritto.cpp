/*
 * Shows one member's attendance. setMember stores whom to look for. countingJob makes a job that
 * counts into a fresh shared result. showCounted draws the chart and fills the lesson table and
 * summary from that result.
 */
#include "stats/PresenzeIscritto.h"

#include "shell/FormatSettings.h"
#include "stats/AttendanceChart.h"
#include "stats/StatisticsExport.h"
#include "storage/ProgramFolder.h"
#include "storage/Text.h"

TfrmPresenzeIscritto::TfrmPresenzeIscritto(QWidget* parent) : StatisticsWindowBase(parent)
{
    setupUi(this);
    prepareStatistics({txtDal, txtAl, prgConteggio, chtPresenze, lblStato, btnStampa, btnEsporta, btnChiudi},
                      kMemberAttendanceExport);
}

void TfrmPresenzeIscritto::setMember(const QString& name, const QString& cellular)
{
    m_name = name;
    m_cellular = cellular;
    setWindowTitle(QStringLiteral(" Presenze dell'iscritto ") + trimBlanks(name));
}

std::function<void()> TfrmPresenzeIscritto::countingJob(const Period& period)
{
    // Each job writes into its own result, and m_counted points at the newest one. So showCounted
    // reads what the latest job wrote and must run after that job. The lambda holds copies of the
    // folder, member match, period and separator, so a later setMember does not change a job
    // already made.
    auto counted = std::make_shared<MemberAttendance>();
    m_counted = counted;
    return [counted, folder = programFolder(), member = MemberMatch(m_name, m_cellular), period,
            separator = systemDateSeparator()] { *counted = countMemberAttendance(folder, member, period, separator); };
}

StatisticsWindowBase::Counted TfrmPresenzeIscritto::showCounted()
{
    const MemberAttendance& attendance = *m_counted;
    showMemberChart(chtPresenze, attendance);
    const TextTable lessons = memberLessonTable(attendance);
    fillTable(grdLezioni, lessons);
    lblStato->setText(memberSummary(attendance));
    // Returns the month table and lesson table as a pair, with the lesson table again as the
    // second member.
    return {{memberMonthTable(attendance), lessons}, lessons};
}
