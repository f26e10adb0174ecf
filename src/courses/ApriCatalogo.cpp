#include "courses/ApriCatalogo.h"

#include "shell/FormatSettings.h"
#include "shell/Screens.h"

#include <QCloseEvent>

TfrmApriCatalogo::TfrmApriCatalogo(QWidget* parent) : QWidget(parent)
{
    applyFormatSettings();
    setupUi(this);
    prepareWindow(this, WindowStyle::Maximised);
}

void TfrmApriCatalogo::closeEvent(QCloseEvent* event)
{
    showLauncher();
    event->accept();
}
