#pragma once

#include "storage/SchedaIscritto.h"
#include "ui_TessereScadute.h"

#include <QDialog>

#include <functional>

class ResultList;

// The members whose membership card has expired, listed when the window
// is shown; a double-click hands the member to the member card.
class TfrmTessereScadute : public QDialog, public Ui::TfrmTessereScadute {
public:
    explicit TfrmTessereScadute(QWidget* parent = nullptr);

    void btnTrovaClick();
    void btnStampaClick();
    void btnChiudiClick();
    void lstRecordsDblClick();

    // Where a chosen member goes, with its position; set by the caller
    // before showing.
    void setOnLoadMember(std::function<void(const TSchedaIscritto&, qint64)> load) { m_loadMember = std::move(load); }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    ResultList* m_list;
    std::function<void(const TSchedaIscritto&, qint64)> m_loadMember;
};
