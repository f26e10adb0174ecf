#include "shell/FocusHighlight.h"

#include <QEvent>
#include <QWidget>

namespace {
class FrameFollower : public QObject {
public:
    FrameFollower(QWidget* field, QWidget* frame) : QObject(field), m_frame(frame)
    {
        frame->setVisible(field->hasFocus());
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            m_frame->show();
        else if (event->type() == QEvent::FocusOut)
            m_frame->hide();
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* m_frame;
};
}

void highlightByBackground(QWidget* field, const QColor& resting)
{
    // A style rule rather than palette changes, so that the colour follows the
    // focus from the first display on without any handler having to run.
    const QString type = QString::fromLatin1(field->metaObject()->className());
    field->setStyleSheet(QStringLiteral("%1 { background-color: %2; border: 1px solid %3; }"
                                        " %1:focus { background-color: %4; }")
                             .arg(type, resting.name(), kSkyBlueStroke.name(), kFocusYellow.name()));
}

void highlightByFrame(QWidget* field, QWidget* frame)
{
    new FrameFollower(field, frame);
}
