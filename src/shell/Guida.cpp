/*
 * The help window's behaviour: the constructor wires the Close button and the manual link, setPage
 * fills the title and text from the help index, and showHelpPage builds, fills and modally shows
 * one window per request. Clicking the link text or its icon restores the link colour, then opens
 * Guida.pdf from the program folder on the desktop.
 */
#include "shell/Guida.h"

#include "shell/Commands.h"
#include "shell/Links.h"
#include "shell/Misc.h"
#include "shell/Modal.h"
#include "shell/Screens.h"
#include "storage/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>

TfrmGuida::TfrmGuida(QWidget* parent) : QDialog(parent, windowFlagsFor(WindowStyle::Fixed))
{
    setupUi(this);
    prepareWindow(this, WindowStyle::Fixed);
    connectCommands(this, {{btnChiudi, &TfrmGuida::btnChiudiClick}});
    connectLink(this, {lnkWeb, imgPDF}, &TfrmGuida::lnkWebClick, &TfrmGuida::lnkWebMouseDown,
                &TfrmGuida::lnkWebMouseUp);
}

void TfrmGuida::btnChiudiClick()
{
    accept();
}

void TfrmGuida::lnkWebClick()
{
    colourLink(lnkWeb, kLinkColour);
    // Without the manual the desktop would show its own error about a
    // missing file; the program shows nothing instead.
    const QString manual = programFolder() + QStringLiteral("Guida.pdf");
    if (!QFileInfo(manual).isFile())
        return;
    // The quotes mark the argument as a path; desktopUrlFor strips them and makes a file address
    // of it.
    TMisc::Open(QLatin1Char('"') + QDir::toNativeSeparators(manual) + QLatin1Char('"'));
}

void TfrmGuida::lnkWebMouseDown()
{
    colourLink(lnkWeb, kLinkPressedColour);
}

void TfrmGuida::lnkWebMouseUp()
{
    colourLink(lnkWeb, kLinkColour);
}

void TfrmGuida::setPage(HelpPage page)
{
    lblTitolo->setText(helpPageTitle(page));
    txtGuida->setPlainText(helpPageText(helpParagraphs(page)));
}

void showHelpPage(QWidget* owner, HelpPage page)
{
    // Deleted as soon as showModal returns, so each request gets a fresh window even though owner
    // is its parent.
    auto* help = new TfrmGuida(owner);
    help->setPage(page);
    showModal(help);
    delete help;
}
