#include "lessons/Corsi.h"

#include "shell/FormatSettings.h"
#include "shell/Screens.h"

#include <QCloseEvent>

TfrmCorsi::TfrmCorsi(QWidget* parent) : QWidget(parent)
{
    applyFormatSettings();
    setupUi(this);
    prepareWindow(this, WindowStyle::Maximised);
}

void TfrmCorsi::closeEvent(QCloseEvent* event)
{
    showLauncher();
    event->accept();
}
