#pragma once

#include "lists/SearchWindow.h"
#include "storage/SchedaIscritto.h"
#include "ui_TrovaTiratori.h"

#include <array>
#include <functional>

// The member search: up to ten filters at once, then the members found as
// a list. The mode word in lblMemory says what a double-click does with the
// chosen member: "tiratori" loads it into the member card, "corsi" adds it to
// the participants of the lesson on screen; any other word does nothing.
class TfrmTrovaTiratori : public SearchWindow<Ui::TfrmTrovaTiratori> {
public:
    explicit TfrmTrovaTiratori(QWidget* parent = nullptr);

    void lstRecordsDblClick() override;

    // Mode "tiratori": where a chosen member goes, with its position.
    // What a double-click does: load the card, or book the member; fills
    // the mode word.
    enum class Mode { LoadMember, ImportParticipant };
    void setMode(Mode mode)
    {
        this->lblMemory->setText(mode == Mode::LoadMember ? QStringLiteral("tiratori") : QStringLiteral("corsi"));
    }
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
    std::vector<FilterText> filters() const override;
    QString searchedFile() const override;

private:
    std::function<void(const TSchedaIscritto&, qint64)> m_loadMember;
    std::function<void(const TSchedaIscritto&)> m_importParticipant;
};
