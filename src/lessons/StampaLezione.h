#pragma once

#include "lessons/LessonCardReport.h"
#include "ui_StampaLezione.h"

#include <QDialog>

#include <utility>

// Prints the lesson card of the lesson card window through the print dialog.
// The card comes from its caller as it stands on screen, saved or not;
// nothing is read from the course file.
class TfrmStampaLezione : public QDialog, public Ui::TfrmStampaLezione {
public:
    explicit TfrmStampaLezione(QWidget* parent = nullptr);

    // The card to print; set by the caller before showing.
    void setCard(LessonCardPrint card) { m_card = std::move(card); }

    void btnAnnullaClick();
    void btnStampaClick();

private:
    LessonCardPrint m_card;
};
