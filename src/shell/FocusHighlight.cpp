#include "shell/FocusHighlight.h"

#include "shell/EventHook.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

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
    frame->setVisible(field->hasFocus());
    onEvent(field, [frame = QPointer<QWidget>(frame)](QEvent* event) {
        if (!frame)
            return false;
        if (event->type() == QEvent::FocusIn)
            frame->show();
        else if (event->type() == QEvent::FocusOut)
            frame->hide();
        return false;
    });
}
