#pragma once

#include "cards/RecordCard.h"
#include "lessons/LessonCard.h"
#include "lessons/LessonCardReport.h"
#include "shell/FieldBinding.h"
#include "storage/CardNavigation.h"
#include "storage/SchedaIscritto.h"
#include "storage/SchedaLezione.h"
#include "ui_Corsi.h"

#include <QWidget>

#include <functional>


// The lesson card of the open course, named by lblFile and titled by lblNome.
class TfrmCorsi : public RecordCard<Ui::TfrmCorsi, TSchedaLezione> {
public:
    // The course the card works on: its file and its name.
    void setCourse(const QString& path, const QString& name)
    {
        lblFile->setText(path);
        lblNome->setText(name);
    }
    explicit TfrmCorsi(QWidget* parent = nullptr);

    void PreparaNuovaLezione();

    void cmdTrovaClick();
    void cmdDaConfermareClick();
    void cmdExcelClick();
    void cmdStatisticheClick();
    void cmdAnteprimaClick();
    void cmdStampaClick();
    void btnImpPartecipantiClick();
    void btnDataClick();
    void btnFocusClick();

    // Where the member card of someone the course statistics list goes.
    void setOnOpenMember(std::function<void(const TSchedaIscritto&, qint64)> open) { m_openMember = std::move(open); }

    // Puts a lesson read from the course file on the card, at its position.
    void showLesson(const TSchedaLezione& lesson, qint64 position);

    FieldBindings<TSchedaLezione> bindings() const override;

protected:
    void prepareNewCard() override { PreparaNuovaLezione(); }
    void showRecord(const TSchedaLezione& lesson, qint64 position) override { showLesson(lesson, position); }
    // The date and the confirmation are the new lesson's own.
    void clearForDuplicate() override;
    bool recordFits(const TSchedaLezione& lesson) override;

private:
    // Cuts what was just typed or pasted into the participants beyond the
    // length of their record field.
    void keepParticipantsWithinLimit(int position, int added);
    QString courseFile() const;
    // The card as it stands on screen, saved or not, for its print and preview.
    LessonCardPrint cardToPrint() const;

    bool m_filling = false;  // a lesson being put on the card, not typed
    std::function<void(const TSchedaIscritto&, qint64)> m_openMember;
};
