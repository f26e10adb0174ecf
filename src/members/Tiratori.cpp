#include "members/Tiratori.h"

#include "shell/FormatSettings.h"
#include "shell/Screens.h"

#include <QCloseEvent>

TfrmTiratori::TfrmTiratori(QWidget* parent) : QWidget(parent)
{
    applyFormatSettings();
    setupUi(this);
    prepareWindow(this, WindowStyle::Maximised);
}

void TfrmTiratori::closeEvent(QCloseEvent* event)
{
    showLauncher();
    event->accept();
}
