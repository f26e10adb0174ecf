#pragma once

#include <QAbstractButton>
#include <QColor>

#include <initializer_list>

// The links of the help and about windows: a text and its icon that open one
// target. The text is dark blue, and orange while the mouse button is held
// down on the text or on the icon.
inline const QColor kLinkColour(0x00, 0x00, 0x8B);
inline const QColor kLinkPressedColour(0xFF, 0xA5, 0x00);

void colourLink(QAbstractButton* text, const QColor& colour);

// Wires the text and icon of a window's link to its click, mouse-down and
// mouse-up handlers.
template <typename Window>
void connectLink(Window* window, std::initializer_list<QAbstractButton*> parts, void (Window::*click)(),
                 void (Window::*mouseDown)(), void (Window::*mouseUp)())
{
    for (QAbstractButton* part : parts) {
        QObject::connect(part, &QAbstractButton::pressed, window, mouseDown);
        QObject::connect(part, &QAbstractButton::released, window, mouseUp);
        QObject::connect(part, &QAbstractButton::clicked, window, click);
    }
}
