#pragma once

#include <QAbstractButton>

#include <initializer_list>
#include <utility>

// Connects each command of a window (a picture used as a button, or a push
// button) to its click handler: the one way windows wire their commands.
template <typename Window>
void connectCommands(Window* window,
                     std::initializer_list<std::pair<QAbstractButton*, void (Window::*)()>> commands)
{
    for (const auto& [button, handler] : commands)
        QObject::connect(button, &QAbstractButton::clicked, window, handler);
}
