/*
 * Key filters for input fields, built on onEvent: each hook looks only at key presses, and a
 * handler's true result swallows the key before the widget gets it. allowOnlyCharacters defers to
 * keyPassesFilter; refuseCharacters judges only printable text.
 */
#include "shell/KeyFilters.h"

#include "shell/EventHook.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace {
// Whether the key types text, as opposed to moving, deleting or confirming.
bool typesText(const QKeyEvent* key)
{
    const QString text = key->text();
    return !text.isEmpty() && text.at(0).isPrint();
}
}

void onKeyPress(QWidget* widget, std::function<bool(QKeyEvent*)> handler)
{
    onEvent(widget, [handler = std::move(handler)](QEvent* event) {
        return event->type() == QEvent::KeyPress && handler(static_cast<QKeyEvent*>(event));
    });
}

void allowOnlyCharacters(QWidget* field, const QString& allowed)
{
    onKeyPress(field, [allowed](QKeyEvent* key) { return !keyPassesFilter(key->key(), key->text(), allowed); });
}

void refuseCharacters(QWidget* field, const QString& refused)
{
    onKeyPress(field, [refused](QKeyEvent* key) {
        // Non-printing keys such as Backspace or the arrows pass whatever refused holds.
        if (!typesText(key))
            return false;
        for (QChar c : key->text()) {
            if (refused.contains(c))
                return true;
        }
        return false;
    });
}
