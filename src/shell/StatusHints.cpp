#include "shell/StatusHints.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

StatusHints::StatusHints(QLabel* panInfo) : QObject(panInfo), m_panInfo(panInfo) {}

void StatusHints::setHint(QWidget* control, const QString& text)
{
    m_texts.insert(control, text);
    watch(control);
}

void StatusHints::clearOn(QWidget* background)
{
    m_texts.insert(background, QString());
    watch(background);
}

void StatusHints::watch(QWidget* widget)
{
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
}

bool StatusHints::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseMove && event->type() != QEvent::Enter)
        return QObject::eventFilter(watched, event);
    const auto it = m_texts.constFind(watched);
    if (it == m_texts.constEnd())
        return QObject::eventFilter(watched, event);
    // A move that a control ignores reaches its parent too: the background
    // clears the line only when the pointer is over the background itself.
    // A point outside the background (a control of a panel larger than the
    // window) is not over it either.
    if (it->isEmpty()) {
        // A window opening under the pointer is entered without any move:
        // the line keeps its first text until the pointer really moves.
        if (event->type() == QEvent::Enter)
            return QObject::eventFilter(watched, event);
        const auto* widget = static_cast<QWidget*>(watched);
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (!widget->rect().contains(at) || widget->childAt(at))
            return QObject::eventFilter(watched, event);
    }
    m_panInfo->setText(*it);
    return QObject::eventFilter(watched, event);
}
