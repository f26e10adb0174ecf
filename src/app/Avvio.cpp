#include "app/Avvio.h"

#include "courses/ApriCatalogo.h"
#include "courses/CreaCatalogo.h"
#include "members/Tiratori.h"
#include "shell/Commands.h"
#include "shell/FormatSettings.h"
#include "shell/Guida.h"
#include "shell/Info.h"
#include "shell/Misc.h"
#include "shell/Modal.h"
#include "shell/Screens.h"
#include "shell/Shortcuts.h"
#include "shell/Splash.h"
#include "app/AutoBackup.h"
#include "app/WindowSet.h"
#include "shell/Messages.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QShowEvent>
#include <QTimer>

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
    // The underlined letter of each button's caption opens it with Alt.
    installShortcuts({
        {btnApp01, QKeySequence(Qt::ALT | Qt::Key_A)},
        {btnApp02, QKeySequence(Qt::ALT | Qt::Key_C)},
        {btnApp03, QKeySequence(Qt::ALT | Qt::Key_P)},
        {imgGuida, QKeySequence(Qt::Key_F1)},
        {imgEsci, QKeySequence(Qt::Key_Escape)},
    });
}

void TfrmAvvio::keyPressEvent(QKeyEvent* event)
{
    // The arrows a button leaves alone move along the reading order too:
    // Left and Up back, Right and Down on.
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        focusNextPrevChild(false);
        return;
    case Qt::Key_Right:
    case Qt::Key_Down:
        focusNextPrevChild(true);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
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

void TfrmAvvio::imgInfoClick()
{
    auto* info = new TfrmInfo(this);
    info->setAddress(kMakerEmail);
    showModal(info);
    delete info;
}

void TfrmAvvio::imgCreditiClick()
{
    auto* splash = new TfrmSplash(this);
    splash->setAddress(kMakerSite);
    showModal(splash);
    delete splash;
}

void TfrmAvvio::imgGuidaClick()
{
    showHelpPage(this, HelpPage::Overview);
}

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

void TfrmAvvio::FormShow()
{
    const QString notice = takeBackupNotice();
    if (!notice.isEmpty())
        showWarning(notice);
}

void TfrmAvvio::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Each return to the launcher counts again: a renewal saved on the member
    // card, or a new day, changes the counts.
    if (!event->spontaneous())
        panScadenze->refresh();
    // Once the launcher is on screen, so that the message stands over it.
    if (!event->spontaneous())
        QTimer::singleShot(0, this, &TfrmAvvio::FormShow);
}
