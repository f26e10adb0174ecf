#pragma once

#include "lessons/LessonCardReport.h"
#include "ui_AnteprimaLezione.h"

#include <QDialog>

#include <utility>

// Shows the lesson card of the lesson card window in the report engine's preview.
// The card comes from its caller as it stands on screen, saved or not;
// nothing is read from the course file.
class TfrmAnteprimaLezione : public QDialog, public Ui::TfrmAnteprimaLezione {
public:
    explicit TfrmAnteprimaLezione(QWidget* parent = nullptr);

    // The card to preview; set by the caller before showing.
    void setCard(LessonCardPrint card) { m_card = std::move(card); }

    void btnAnnullaClick();
    void btnStampaClick();

private:
    LessonCardPrint m_card;
};
