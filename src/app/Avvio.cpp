#include "app/Avvio.h"

#include "courses/ApriCatalogo.h"
#include "courses/CreaCatalogo.h"
#include "members/Tiratori.h"
#include "shell/Commands.h"
#include "shell/FormatSettings.h"
#include "shell/Misc.h"
#include "shell/Screens.h"
#include "app/WindowSet.h"

#include <QApplication>
#include <QCloseEvent>

TfrmAvvio::TfrmAvvio(QWidget* parent) : QWidget(parent, windowFlagsFor(WindowStyle::Maximised))
{
    applyFormatSettings();
    setupUi(this);
    prepareWindow(this, WindowStyle::Maximised);
    connectCommands(this, {
        {imgApp01, &TfrmAvvio::imgApp01Click},
        {btnApp01, &TfrmAvvio::imgApp01Click},
        {imgApp02, &TfrmAvvio::imgApp02Click},
        {btnApp02, &TfrmAvvio::imgApp02Click},
        {imgApp03, &TfrmAvvio::imgApp03Click},
        {btnApp03, &TfrmAvvio::imgApp03Click},
        {imgInfo, &TfrmAvvio::imgInfoClick},
        {imgCrediti, &TfrmAvvio::imgCreditiClick},
        {imgGuida, &TfrmAvvio::imgGuidaClick},
        {imgSito, &TfrmAvvio::imgSitoClick},
        {imgEsci, &TfrmAvvio::imgEsciClick},
    });
}

void TfrmAvvio::imgApp01Click()
{
    switchScreen(this, frmTiratori());
}

void TfrmAvvio::imgApp02Click()
{
    switchScreen(this, frmCreaCatalogo());
}

void TfrmAvvio::imgApp03Click()
{
    switchScreen(this, frmApriCatalogo());
}

// The information, maker's and help windows come with the help pages.
void TfrmAvvio::imgInfoClick() {}
void TfrmAvvio::imgCreditiClick() {}
void TfrmAvvio::imgGuidaClick() {}

void TfrmAvvio::imgSitoClick()
{
    TMisc::Open(kMakerSite);
}

void TfrmAvvio::imgEsciClick()
{
    QApplication::quit();
}

void TfrmAvvio::closeEvent(QCloseEvent* event)
{
    event->accept();
    QApplication::quit();
}
