/*
 * Shows one picture maximised and closes on a left click on the picture or on the panel around it.
 * The panel and the picture are sized from the screen each time the window is shown.
 */
#include "members/Zoom.h"

#include "shell/EventHook.h"
#include "shell/FormatSettings.h"
#include "shell/Screens.h"

#include <QMouseEvent>
#include <QScreen>

TfrmZoom::TfrmZoom(QWidget* parent) : QDialog(parent, windowFlagsFor(WindowStyle::Maximised))
{
    applyFormatSettings();
    setupUi(this);
    prepareWindow(this, WindowStyle::Maximised);
    setWindowState(Qt::WindowMaximized);
    imgFoto->setClickHandler([this] { imgFotoClick(); });
    // Only the release of the left button is consumed and closes the window; every other event on
    // the panel passes on.
    onEvent(panContainer, [this](QEvent* event) {
        if (event->type() != QEvent::MouseButtonRelease
            || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return false;
        panContainerClick();
        return true;
    });
}

void TfrmZoom::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Room is left for the frame and the task bar around the picture.
    const QSize area = screen()->size() - QSize(60, 90);
    panContainer->setFixedSize(area);
    imgFoto->setGeometry(QRect(QPoint(0, 0), area));
}

void TfrmZoom::imgFotoClick()
{
    accept();
}

void TfrmZoom::panContainerClick()
{
    accept();
}
