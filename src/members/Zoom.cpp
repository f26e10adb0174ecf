#include "members/Zoom.h"

#include "shell/FormatSettings.h"
#include "shell/Screens.h"

#include <QMouseEvent>
#include <QScreen>

namespace {
// Runs `click` when the left button is released over `widget`.
class ClickHook : public QObject {
public:
    ClickHook(QWidget* widget, std::function<void()> click) : QObject(widget), m_click(std::move(click))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            m_click();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_click;
};
}

TfrmZoom::TfrmZoom(QWidget* parent) : QDialog(parent)
{
    applyFormatSettings();
    setupUi(this);
    prepareWindow(this, WindowStyle::Maximised);
    setWindowState(Qt::WindowMaximized);
    imgFoto->setClickHandler([this] { imgFotoClick(); });
    new ClickHook(panContainer, [this] { panContainerClick(); });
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
