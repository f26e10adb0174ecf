#pragma once

#include "stats/CourseStatistics.h"
#include "stats/StatisticsWindow.h"
#include "storage/SchedaIscritto.h"
#include "ui_StatisticheCorso.h"

#include <functional>
#include <memory>

// The statistics of the lesson card's course over a period: lessons and
// people present per month in a chart, per lesson type and per instructor in
// tables, the lessons still to confirm, and who stopped coming; a
// double-click on one of those hands their member card to the caller.
class TfrmStatisticheCorso : public StatisticsWindowBase, private Ui::TfrmStatisticheCorso {
public:
    explicit TfrmStatisticheCorso(QWidget* parent = nullptr);

    // The course counted: its file and its name, which titles the window.
    void setCourse(const QString& path, const QString& name);
    // Where the member card of someone who stopped coming goes, with its position.
    void setOnOpenMember(std::function<void(const TSchedaIscritto&, qint64)> open) { m_openMember = std::move(open); }

    // Opens the member card of the row's person, found in the member archive.
    void grdRichiamareDblClick(int row);

protected:
    std::function<void()> countingJob(const Period& period) override;
    Counted showCounted() override;

private:
    QString m_courseFile;
    std::shared_ptr<CourseStatistics> m_counted;  // filled by the latest count
    std::function<void(const TSchedaIscritto&, qint64)> m_openMember;
};
