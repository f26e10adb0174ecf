#include "shell/EventHook.h"

#include <QEvent>
#include <QObject>

namespace {
class EventHook : public QObject {
public:
    EventHook(QObject* target, std::function<bool(QEvent*)> handler)
        : QObject(target), m_handler(std::move(handler))
    {
        target->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        return m_handler(event) || QObject::eventFilter(watched, event);
    }

private:
    std::function<bool(QEvent*)> m_handler;
};
}

QObject* onEvent(QObject* target, std::function<bool(QEvent*)> handler)
{
    return new EventHook(target, std::move(handler));
}
