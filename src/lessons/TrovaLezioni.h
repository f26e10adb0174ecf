#pragma once

#include "lists/SearchWindow.h"
#include "storage/SchedaLezione.h"
#include "ui_TrovaLezioni.h"

#include <array>
#include <functional>

// The lesson search of the open course: up to six filters at once, then
// the lessons found as a list. In mode "corsi" (lblMemory) a double-click
// loads the chosen lesson into the lesson card; any other word does nothing.
class TfrmTrovaLezioni : public SearchWindow<Ui::TfrmTrovaLezioni> {
public:
    explicit TfrmTrovaLezioni(QWidget* parent = nullptr);

    void lstRecordsDblClick() override;

    // The course file searched: the lesson card's open course.
    void setCourseFile(const QString& path) { m_courseFile = path; }
    // Where a chosen lesson goes, with its position.
    // Opened from the lesson card: a double-click loads the lesson there.
    void setOpenedFromLessonCard() { this->lblMemory->setText(QStringLiteral("corsi")); }
    void setOnLoadLesson(std::function<void(const TSchedaLezione&, qint64)> load) { m_loadLesson = std::move(load); }

    // The six filter fields in the order of the Enter chain.
    std::array<QLineEdit*, 6> filterFields() const;

protected:
    std::vector<FilterText> filters() const override;
    QString searchedFile() const override { return m_courseFile; }

private:
    QString m_courseFile;
    std::function<void(const TSchedaLezione&, qint64)> m_loadLesson;
};
