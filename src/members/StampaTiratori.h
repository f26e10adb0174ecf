#pragma once

#include "storage/SchedaIscritto.h"
#include "ui_StampaTiratori.h"

#include <QDialog>

class PictureBox;
class QShowEvent;

// Prints the member card of the member card window, with its photo, through
// the print dialog. The card comes from its caller as it stands on
// screen, saved or not; nothing is read from the member file.
class TfrmStampaTiratori : public QDialog, public Ui::TfrmStampaTiratori {
public:
    explicit TfrmStampaTiratori(QWidget* parent = nullptr);

    // The card to print and the photo box whose picture goes with it; set by
    // the caller before showing.
    void setCard(const TSchedaIscritto& member, const PictureBox* photoBox);

    void FormShow();
    void btnAnnullaClick();
    void btnStampaClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    TSchedaIscritto m_member;
    const PictureBox* m_photoBox = nullptr;
};
