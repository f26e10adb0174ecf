#pragma once

#include <functional>

class QEvent;
class QObject;

// Calls `handler` for every event `target` receives, before the target sees
// it; a handler returning true swallows the event. The hook is a child of the
// target and goes with it, and hears nothing of the events the target gets
// while it is being destroyed. A handler that refers to another widget holds
// it through a QPointer: that widget may go first. The one way the program
// listens to a control's events without subclassing it.
QObject* onEvent(QObject* target, std::function<bool(QEvent*)> handler);
