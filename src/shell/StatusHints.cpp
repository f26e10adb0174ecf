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
    if (it->isEmpty() && event->type() == QEvent::MouseMove) {
        const auto* widget = static_cast<QWidget*>(watched);
        const auto* move = static_cast<QMouseEvent*>(event);
        if (widget->childAt(move->position().toPoint()))
            return QObject::eventFilter(watched, event);
    }
    m_panInfo->setText(*it);
    return QObject::eventFilter(watched, event);
}
