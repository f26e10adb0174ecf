#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <type_traits>

// Tests reach a window's controls the way a user does: by their objectName,
// inside that window only (a dialog the window owns is another window, and
// may use the same names). A missing control stops the test run at once,
// naming it, rather than failing later on a null pointer.
namespace window_controls {

inline QObject* findInWindow(const QObject* window, const QString& name)
{
    for (QObject* child : window->children()) {
        if (child->objectName() == name)
            return child;
    }
    for (QObject* child : window->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && widget->isWindow())
            continue;
        if (QObject* found = findInWindow(child, name))
            return found;
    }
    return nullptr;
}

}  // namespace window_controls

template <typename Control, typename Window>
Control* ui(const Window& window, const char* name)
{
    const QObject* root = nullptr;
    if constexpr (std::is_base_of_v<QObject, Window>)
        root = &window;
    else
        root = &*window;
    QObject* found = window_controls::findInWindow(root, QString::fromLatin1(name));
    auto* control = dynamic_cast<Control*>(found);
    if (!control) {
        std::fprintf(stderr, "%s has no control \"%s\" of the expected type\n",
                     qPrintable(root->objectName()), name);
        std::abort();
    }
    return control;
}
