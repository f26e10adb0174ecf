#include "courses/CreaCatalogo.h"

#include "shell/FormatSettings.h"
#include "shell/Screens.h"

#include <QCloseEvent>

TfrmCreaCatalogo::TfrmCreaCatalogo(QWidget* parent) : QWidget(parent)
{
    applyFormatSettings();
    setupUi(this);
    prepareWindow(this, WindowStyle::Maximised);
}

void TfrmCreaCatalogo::closeEvent(QCloseEvent* event)
{
    showLauncher();
    event->accept();
}
