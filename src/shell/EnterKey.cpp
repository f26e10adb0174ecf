/*
 * Builds Enter behaviours on key-press hooks. onEnterKey swallows Return or keypad Enter and runs
 * an action, and the other functions use it to move the focus or to press a button.
 */
#include "shell/EnterKey.h"

#include "shell/KeyFilters.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPointer>
#include <QVariant>
#include <QWidget>

bool isEnterKey(const QKeyEvent* key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

void onEnterKey(QWidget* field, std::function<void()> action)
{
    onKeyPress(field, [action = std::move(action)](QKeyEvent* key) {
        if (!isEnterKey(key))
            return false;
        action();
        return true;
    });
}

void enterMovesFocus(QWidget* from, QWidget* to)
{
    // The target may be destroyed first; Enter is then still swallowed but does nothing.
    onEnterKey(from, [to = QPointer<QWidget>(to)] {
        if (to)
            to->setFocus(Qt::TabFocusReason);
    });
}

void enterMovesFocusToCommand(QWidget* field, QAbstractButton* command)
{
    enterMovesFocus(field, command);
    enterPressesWhenFocused(command);
}

void enterPressesWhenFocused(QAbstractButton* button)
{
    // Once per button, however many ways lead to it.
    const char* const installed = "zefiranoEnterPresses";
    // A dynamic property marks the button, so a second call adds no second hook and one Enter
    // gives one click.
    if (button->property(installed).toBool())
        return;
    button->setProperty(installed, true);
    onEnterKey(button, [button] { button->click(); });
}
