/*
 * The about window: Close accepts it, and the address link and its icon open a new message to the
 * address given by setAddress, turning orange while pressed.
 */
#include "shell/Info.h"

#include "shell/Commands.h"
#include "shell/Links.h"
#include "shell/Misc.h"
#include "shell/Screens.h"
#include "storage/Text.h"

TfrmInfo::TfrmInfo(QWidget* parent) : QDialog(parent, windowFlagsFor(WindowStyle::Fixed))
{
    setupUi(this);
    prepareWindow(this, WindowStyle::Fixed);
    connectCommands(this, {{btnChiudi, &TfrmInfo::btnChiudiClick}});
    connectLink(this, {lnkWeb, imgEmail}, &TfrmInfo::lnkWebClick, &TfrmInfo::lnkWebMouseDown,
                &TfrmInfo::lnkWebMouseUp);
}

void TfrmInfo::btnChiudiClick()
{
    accept();
}

void TfrmInfo::setAddress(const QString& address)
{
    lnkWeb->setText(address);
}

void TfrmInfo::lnkWebClick()
{
    colourLink(lnkWeb, kLinkColour);
    // The address is trimmed and wrapped in quotes, which desktopUrlFor strips before checking the
    // "mailto:" prefix.
    TMisc::Open(QStringLiteral("\"mailto:") + trimBlanks(lnkWeb->text()) + QLatin1Char('"'));
}

void TfrmInfo::lnkWebMouseDown()
{
    colourLink(lnkWeb, kLinkPressedColour);
}

void TfrmInfo::lnkWebMouseUp()
{
    colourLink(lnkWeb, kLinkColour);
}
