#pragma once

#include "cards/RecordCard.h"
#include "members/MemberFiles.h"
#include "shell/FieldBinding.h"
#include "storage/CardNavigation.h"
#include "storage/SchedaIscritto.h"
#include "ui_Tiratori.h"

#include <QWidget>

#include <array>
#include <optional>

class QLineEdit;
class QLabel;

// The member card: one record of the member archive at a time, browsed,
// duplicated and saved, with the member's photo.
class TfrmTiratori : public RecordCard<Ui::TfrmTiratori, TSchedaIscritto> {
public:
    explicit TfrmTiratori(QWidget* parent = nullptr);

    void cmdTrovaClick();
    void cmdFileClick();
    void cmdScadCertClick();
    void cmdScaduteClick();
    void cmdEsportaClick();
    void cmdPresenzeClick();
    void cmdStampaClick();
    void cmdAnteprimaClick();
    void btnCodFiscClick();
    void btnIMCClick();
    void btnEmailClick();
    void btnFocusClick();
    void btnCaricaFotoClick();
    void btnSalvaFotoClick();
    void btnCancFotoClick();
    void btnZoomFotoClick();
    void btnWebcamClick();
    void txtQuotaExit();
    void txtSessoTyping();
    void txtCodFiscTyping();
    void txtEmailTyping();

    // An empty card: what the window shows each time it opens.
    void PreparaNuovaScheda();

    // Puts the record into the card: its 26 fields into the edit boxes, the
    // attachments into the hidden labels, its position into lblPosizione.
    // The photo is loaded separately, with CaricaFotoScheda.
    void fillFromRecord(const TSchedaIscritto& record, qint64 position);
    // The card as a record, fields and hidden labels in record order.
    TSchedaIscritto recordFromCard() const;

    // The photo file of the position shown, into imgFoto; the blank picture
    // when there is none or it cannot be read.
    void CaricaFotoScheda();
    // imgFoto into the photo file of the position shown. False when it could
    // not be written: the file keeps what it held and the card its picture,
    // for the next Save. The blank picture shown in place of a photo file
    // that could not be shown, or of a picture that could not be loaded, is
    // never written over that file: only the remove command, a new card or a
    // record without photo make the blank picture the member's photo.
    bool SalvaFotoScheda();

    // The card's controls and the member fields they show, in record order:
    // the 26 edit boxes, then the six hidden labels of the attachments.
    FieldBindings<TSchedaIscritto> bindings() const override;

    // The 26 edit boxes in record order.
    std::array<QLineEdit*, 26> dataFields() const;
    // The six hidden labels of the attachments, in record order.
    std::array<QLabel*, 6> attachmentLabels() const;

protected:
    void prepareNewCard() override { PreparaNuovaScheda(); }
    // Shown as after browsing to it, photo included.
    void showRecord(const TSchedaIscritto& record, qint64 position) override;
    // The attachments and the photo are the new member's own.
    void clearForDuplicate() override;
    // The photo, into the file of the position just saved.
    bool saveBesideRecord() override;

private:
    // What the blank picture stands for: no photo at all, which Save writes
    // as the member's photo; or, in place of the photo file of the position
    // shown, a photo that could not be shown, which Save leaves on the disk.
    enum class BlankPhoto { NoPhoto, PhotoNotShown };
    void showBlankPhoto(BlankPhoto meaning);
    bool showsBlankPhoto() const;

    // The photo file that the picture shown was last read from or written
    // to, so that an unchanged photo is saved as the bytes it already has.
    std::optional<PhotoFile> m_photoFile;
    // The position whose photo file the blank picture stands in for; empty
    // when it stands for no photo.
    QString m_photoNotShownOf;
};
