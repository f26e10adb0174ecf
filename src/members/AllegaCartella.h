#pragma once

#include "members/Attachments.h"
#include "ui_AllegaCartella.h"

#include <QDialog>

#include <functional>

// Edits the three attachments of the member card that opened it: choosing a
// file copies it into the attachments folder at once; the slots go back to
// the card only through "Applica e chiudi", in mode "tiratori".
class TfrmAllegaCartella : public QDialog, private Ui::TfrmAllegaCartella {
public:
    explicit TfrmAllegaCartella(QWidget* parent = nullptr);

    void btnSfoglia01Click();
    void btnSfoglia02Click();
    void btnSfoglia03Click();
    void btnApri01Click();
    void btnApri02Click();
    void btnApri03Click();
    void imgCancella01Click();
    void imgCancella02Click();
    void imgCancella03Click();
    void txtFile01Change();
    void txtFile02Change();
    void txtFile03Change();
    void btnApplicaClick();
    void btnAnnullaClick();

    // Where the applied slots go; set by the caller before showing.
    // The card's three slots, as the card holds them; opened from the card.
    void setAttachments(const AttachmentSlots& slots);
    void setOnApply(std::function<void(const AttachmentSlots&)> apply) { m_apply = std::move(apply); }

private:
    struct Slot {
        QLineEdit* file;
        QLineEdit* description;
        QPushButton* open;
    };
    Slot slot(int index) const;

    void attachFile(const Slot& slot);
    void openAttachedFile(const Slot& slot);
    void updateOpenButton(const Slot& slot);

    std::function<void(const AttachmentSlots&)> m_apply;
};
