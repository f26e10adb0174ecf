#pragma once

#include "lists/ResultListWindow.h"
#include "storage/SchedaLezione.h"
#include "ui_DaConfermare.h"

#include <functional>

// The lessons of the open course that still wait for confirmation, in file
// order, listed when the window is shown; a double-click loads the chosen
// lesson into the lesson card.
class TfrmDaConfermare : public ResultListWindow<Ui::TfrmDaConfermare> {
public:
    explicit TfrmDaConfermare(QWidget* parent = nullptr);

    void lstRecordsDblClick() override;

    // The course file listed: the lesson card's open course.
    void setCourseFile(const QString& path) { m_courseFile = path; }
    // The course's name, for the title of the printed list.
    void setCourseName(const QString& name) { m_courseName = name; }
    // Where a chosen lesson goes, with its position.
    void setOnLoadLesson(std::function<void(const TSchedaLezione&, qint64)> load) { m_loadLesson = std::move(load); }

protected:
    void listShown() override;
    QString printTitle() const override;

private:
    QString m_courseFile;
    QString m_courseName;
    std::function<void(const TSchedaLezione&, qint64)> m_loadLesson;
};
