#include "shell/EventHook.h"

#include <QEvent>
#include <QMetaObject>
#include <QObject>

namespace {
class EventHook : public QObject {
public:
    EventHook(QObject* target, std::function<bool(QEvent*)> handler)
        : QObject(target), m_hookedAs(target->metaObject()), m_handler(std::move(handler))
    {
        target->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (isBeingDestroyed(watched))
            return QObject::eventFilter(watched, event);
        return m_handler(event) || QObject::eventFilter(watched, event);
    }

private:
    // A control still gets events while it is destroyed: a field that has
    // the focus says it lost it. By then the widgets made before it in its
    // window or panel are gone, and a handler may refer to them. Once its
    // own class's destructor has run, the target is no longer the class it
    // was hooked as.
    bool isBeingDestroyed(const QObject* watched) const
    {
        return !watched->metaObject()->inherits(m_hookedAs);
    }

    const QMetaObject* m_hookedAs;
    std::function<bool(QEvent*)> m_handler;
};
}

QObject* onEvent(QObject* target, std::function<bool(QEvent*)> handler)
{
    return new EventHook(target, std::move(handler));
}
