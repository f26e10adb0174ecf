#include "app/Avvio.h"

#include "courses/ApriCatalogo.h"
#include "courses/CreaCatalogo.h"
#include "members/Tiratori.h"
#include "shell/FormatSettings.h"
#include "shell/Misc.h"
#include "shell/Screens.h"
#include "app/WindowSet.h"

#include <QApplication>
#include <QCloseEvent>

TfrmAvvio::TfrmAvvio(QWidget* parent) : QWidget(parent)
{
    applyFormatSettings();
    setupUi(this);
    prepareWindow(this, WindowStyle::Maximised);
    connect(imgApp01, &QToolButton::clicked, this, &TfrmAvvio::imgApp01Click);
    connect(btnApp01, &QToolButton::clicked, this, &TfrmAvvio::imgApp01Click);
    connect(imgApp02, &QToolButton::clicked, this, &TfrmAvvio::imgApp02Click);
    connect(btnApp02, &QToolButton::clicked, this, &TfrmAvvio::imgApp02Click);
    connect(imgApp03, &QToolButton::clicked, this, &TfrmAvvio::imgApp03Click);
    connect(btnApp03, &QToolButton::clicked, this, &TfrmAvvio::imgApp03Click);
    connect(imgInfo, &QToolButton::clicked, this, &TfrmAvvio::imgInfoClick);
    connect(imgCrediti, &QToolButton::clicked, this, &TfrmAvvio::imgCreditiClick);
    connect(imgGuida, &QToolButton::clicked, this, &TfrmAvvio::imgGuidaClick);
    connect(imgSito, &QToolButton::clicked, this, &TfrmAvvio::imgSitoClick);
    connect(imgEsci, &QToolButton::clicked, this, &TfrmAvvio::imgEsciClick);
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
