#pragma once

#include "lists/RecordSearch.h"
#include "storage/SchedaIscritto.h"
#include "ui_TrovaTiratori.h"

#include <QDialog>

#include <array>
#include <functional>

class ResultList;

// The member search: up to ten filters at once, then the members found as
// a list. The mode word in lblMemory says what a double-click does with the
// chosen member: "tiratori" loads it into the member card, "corsi" adds it to
// the participants of the lesson on screen; any other word does nothing.
class TfrmTrovaTiratori : public QDialog, public Ui::TfrmTrovaTiratori {
public:
    explicit TfrmTrovaTiratori(QWidget* parent = nullptr);

    void btnCercaMouseDown();
    void btnCercaClick();
    void btnAnnullaClick();
    void btnTrovaClick();
    void btnStampaClick();
    void btnChiudiClick();
    void lstRecordsDblClick();

    // Mode "tiratori": where a chosen member goes, with its position.
    void setOnLoadMember(std::function<void(const TSchedaIscritto&, qint64)> load) { m_loadMember = std::move(load); }
    // Mode "corsi": where a chosen member goes to be booked, once per
    // double-click; the caller makes the booking of it.
    void setOnImportParticipant(std::function<void(const TSchedaIscritto&)> import)
    {
        m_importParticipant = std::move(import);
    }

    // The ten filter fields in the order of the Enter chain.
    std::array<QLineEdit*, 10> filterFields() const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Each filter field with the member field it is looked for in.
    std::vector<FilterText> filters() const;

    ResultList* m_list;
    std::function<void(const TSchedaIscritto&, qint64)> m_loadMember;
    std::function<void(const TSchedaIscritto&)> m_importParticipant;
};
