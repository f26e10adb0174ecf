/*
 * Print dialog for the member card. The caller hands it the card's record and the live photo box.
 * Showing the dialog copies that photo into imgLogo, or the stock imgTemp picture when there is
 * none. Stampa builds the report from imgLogo and the record and prints it with the reduce-photo
 * warning.
 */
#include "members/StampaTiratori.h"

#include "members/MemberCardReport.h"
#include "members/PictureBox.h"
#include "reports/CardOutput.h"
#include "reports/PrintWarnings.h"
#include "shell/Commands.h"
#include "shell/FormatSettings.h"
#include "shell/Screens.h"

#include <QShowEvent>

TfrmStampaTiratori::TfrmStampaTiratori(QWidget* parent) : QDialog(parent, windowFlagsFor(WindowStyle::Fixed))
{
    applyFormatSettings();
    setupUi(this);
    prepareWindow(this, WindowStyle::Fixed);
    connectCommands(this, {
        {btnAnnulla, &TfrmStampaTiratori::btnAnnullaClick},
        {btnStampa, &TfrmStampaTiratori::btnStampaClick},
    });
}

void TfrmStampaTiratori::setCard(const TSchedaIscritto& member, const PictureBox* photoBox)
{
    m_member = member;
    m_photoBox = photoBox;
}

void TfrmStampaTiratori::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only a show the program asked for refreshes the photo. A spontaneous show coming from the
    // window system keeps the photo as it is.
    if (!event->spontaneous())
        FormShow();
}

void TfrmStampaTiratori::FormShow()
{
    // A photo that cannot be taken gives way to the stock picture, silently.
    const QImage photo = m_photoBox ? m_photoBox->bitmap() : QImage();
    imgLogo->setBitmap(photo.isNull() ? imgTemp->bitmap() : photo);
}

void TfrmStampaTiratori::btnAnnullaClick()
{
    close();
}

void TfrmStampaTiratori::btnStampaClick()
{
    // The report is built inside the callback, so it uses imgLogo as it stands when the button is
    // clicked.
    outputCard(this, CardOutput::Print, [this] { return memberCardReport({imgLogo->bitmap(), m_member}); }, kPrintFailedReducePhoto);
}
