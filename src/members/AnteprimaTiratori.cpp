/*
 * Shows a member card in the preview. The caller hands over the member and the photo box before
 * showing. Each show the program asks for copies the photo into imgLogo, and "Stampa" builds the
 * report from that picture.
 */
#include "members/AnteprimaTiratori.h"

#include "members/MemberCardReport.h"
#include "members/PictureBox.h"
#include "reports/CardOutput.h"
#include "reports/PrintWarnings.h"
#include "shell/Commands.h"
#include "shell/FormatSettings.h"
#include "shell/Screens.h"

#include <QShowEvent>

TfrmAnteprimaTiratori::TfrmAnteprimaTiratori(QWidget* parent) : QDialog(parent, windowFlagsFor(WindowStyle::Fixed))
{
    applyFormatSettings();
    setupUi(this);
    prepareWindow(this, WindowStyle::Fixed);
    connectCommands(this, {
        {btnAnnulla, &TfrmAnteprimaTiratori::btnAnnullaClick},
        {btnStampa, &TfrmAnteprimaTiratori::btnStampaClick},
    });
}

void TfrmAnteprimaTiratori::setCard(const TSchedaIscritto& member, const PictureBox* photoBox)
{
    m_member = member;
    // Only the pointer is kept and the photo box is read at show time, so it must still exist when
    // the window shows.
    m_photoBox = photoBox;
}

void TfrmAnteprimaTiratori::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, such as un-minimising; only a show the
    // program asks for reloads the photo.
    if (!event->spontaneous())
        FormShow();
}

void TfrmAnteprimaTiratori::FormShow()
{
    // A photo that cannot be taken gives way to the stock picture, silently.
    const QImage photo = m_photoBox ? m_photoBox->bitmap() : QImage();
    imgLogo->setBitmap(photo.isNull() ? imgTemp->bitmap() : photo);
}

void TfrmAnteprimaTiratori::btnAnnullaClick()
{
    close();
}

void TfrmAnteprimaTiratori::btnStampaClick()
{
    // The report takes imgLogo's picture, so it carries the stock picture whenever the member's
    // photo was missing.
    outputCard(this, CardOutput::Preview, [this] { return memberCardReport({imgLogo->bitmap(), m_member}); }, kPreviewFailedReducePhoto);
}
