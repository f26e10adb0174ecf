#pragma once

#include <Qt>

#include <functional>

class QWidget;

// How a window is framed: the working screens open maximised with a resizable
// border and the system buttons; the login, the password change and the
// dialogs have a fixed size, no system buttons, and are centred.
enum class WindowStyle { Maximised, Fixed };

// The window flags of a style. A window's constructor hands them to its base
// class, so that the flags are in place before the layout is built: set
// later, they make Qt re-create the window and re-apply every style rule.
Qt::WindowFlags windowFlagsFor(WindowStyle style);

// Sets the frame and the styled background of a window, and makes none of
// its push buttons a default button; called by every window's constructor
// after its layout is set up.
void prepareWindow(QWidget* window, WindowStyle style);

// Centres a dialog's frame over its owner's whenever it is shown: what
// prepareWindow does for every fixed window, and other dialogs ask for.
void centreOverOwnerWhenShown(QWidget* window);

// Shows a screen in its style, raised and active.
void showScreen(QWidget* screen);

// The one way to move between screens: show the target, hide the current one.
void switchScreen(QWidget* from, QWidget* to);

// The screen that closing a working screen leads back to: the launcher,
// which the top layer names at start-up.
void setHomeScreen(std::function<QWidget*()> home);

// Shows the launcher again: what closing a working screen does.
void showLauncher();
