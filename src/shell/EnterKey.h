#pragma once

#include <functional>

class QAbstractButton;
class QKeyEvent;
class QWidget;

// Whether the key is Enter (the main Return key or the keypad's Enter).
bool isEnterKey(const QKeyEvent* key);

// Enter in `field` runs `action` and goes no further.
void onEnterKey(QWidget* field, std::function<void()> action);

// Enter in `from` moves the keyboard focus to `to`: the chain that lets the
// user walk through a form with Enter.
void enterMovesFocus(QWidget* from, QWidget* to);

// Enter on the button, once it has the focus, presses it, as Space does.
// Every button of a window that takes the focus does so (shell/Screens).
void enterPressesWhenFocused(QAbstractButton* button);

// Enter in `field` moves the keyboard focus to `command`, and Enter there
// presses it: the end of an Enter chain that leads to a command. No button
// is a default button (shell/Screens), so this is the only way Enter presses
// one.
void enterMovesFocusToCommand(QWidget* field, QAbstractButton* command);
