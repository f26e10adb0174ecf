#pragma once

#include "stats/MemberAttendance.h"
#include "stats/StatisticsWindow.h"
#include "ui_PresenzeIscritto.h"

#include <memory>

// The lessons of every course that the member on the card attended over a
// period: a table (date, course, type, time), a chart per month and the date
// of the last lesson attended.
class TfrmPresenzeIscritto : public StatisticsWindowBase, private Ui::TfrmPresenzeIscritto {
public:
    explicit TfrmPresenzeIscritto(QWidget* parent = nullptr);

    // The member looked for, as the card shows it: the name titles the window.
    void setMember(const QString& name, const QString& cellular);

protected:
    std::function<void()> countingJob(const Period& period) override;
    Counted showCounted() override;

private:
    QString m_name;
    QString m_cellular;
    std::shared_ptr<MemberAttendance> m_counted;  // filled by the latest count
};
