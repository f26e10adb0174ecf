/*
 * Sets up the fixed-size maker's dialog. Close accepts it. The web link takes the pressed colour
 * while held and the link colour on release or click, and a click opens the link's text.
 */
#include "shell/Splash.h"

#include "shell/Commands.h"
#include "shell/Links.h"
#include "shell/Misc.h"
#include "shell/Screens.h"
#include "storage/Text.h"

TfrmSplash::TfrmSplash(QWidget* parent) : QDialog(parent, windowFlagsFor(WindowStyle::Fixed))
{
    setupUi(this);
    prepareWindow(this, WindowStyle::Fixed);
    connectCommands(this, {{btnChiudi, &TfrmSplash::btnChiudiClick}});
    connectLink(this, {lnkWeb, imgWeb}, &TfrmSplash::lnkWebClick, &TfrmSplash::lnkWebMouseDown,
                &TfrmSplash::lnkWebMouseUp);
}

void TfrmSplash::btnChiudiClick()
{
    accept();
}

// A web address goes to the desktop as it is, without quotes.
void TfrmSplash::setAddress(const QString& address)
{
    lnkWeb->setText(address);
}

void TfrmSplash::lnkWebClick()
{
    colourLink(lnkWeb, kLinkColour);
    // The text is trimmed before it is opened, so blanks around the shown address never reach the
    // desktop.
    TMisc::Open(trimBlanks(lnkWeb->text()));
}

void TfrmSplash::lnkWebMouseDown()
{
    colourLink(lnkWeb, kLinkPressedColour);
}

void TfrmSplash::lnkWebMouseUp()
{
    colourLink(lnkWeb, kLinkColour);
}
