#pragma once

#include "storage/SchedaIscritto.h"
#include "ui_AnteprimaTiratori.h"

#include <QDialog>

class PictureBox;
class QShowEvent;

// Shows the member card of the member card window, with its photo, in the
// report engine's preview. The card comes from its caller as it stands on
// screen, saved or not; nothing is read from the member file.
class TfrmAnteprimaTiratori : public QDialog, public Ui::TfrmAnteprimaTiratori {
public:
    explicit TfrmAnteprimaTiratori(QWidget* parent = nullptr);

    // The card to preview and the photo box whose picture goes with it; set by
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
