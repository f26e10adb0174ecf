#include "shell/Shortcuts.h"

#include "shell/EventHook.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QShortcut>
#include <QVariant>

namespace {
const char* const kLineKeysYielded = "zefiranoLineKeysYielded";

// Whether `window` has a shortcut of its own on the keys of `key`.
bool windowHasShortcut(const QWidget* window, const QKeyEvent* key)
{
    const QKeySequence pressed(key->keyCombination());
    for (const QShortcut* shortcut : window->findChildren<QShortcut*>(Qt::FindDirectChildrenOnly)) {
        if (shortcut->key() == pressed)
            return true;
    }
    return false;
}

// The keys a single-line field keeps for itself although the window has a
// command on them: Ctrl+Home and Ctrl+End, which in one line do what Home and
// End do, and the emacs-style editing keys some desktops give text fields
// (Ctrl+E end of line, Ctrl+D delete on X11). The window's shortcuts get them
// instead. A multi-line text keeps its page and document keys, and gives up
// only the Ctrl+letter ones.
bool fieldYields(const QWidget* window, const QWidget* field, const QKeyEvent* key)
{
    if (qobject_cast<const QLineEdit*>(field)
        && (key->matches(QKeySequence::MoveToStartOfDocument) || key->matches(QKeySequence::MoveToEndOfDocument)))
        return true;
    if (!windowHasShortcut(window, key))
        return false;
    if (qobject_cast<const QLineEdit*>(field))
        return true;
    return key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z;
}

void yieldFieldKeys(QWidget* window, QWidget* field)
{
    if (field->property(kLineKeysYielded).toBool())
        return;
    field->setProperty(kLineKeysYielded, true);
    // Swallowing the override unanswered lets the shortcut run.
    onEvent(field, [window, field](QEvent* event) {
        if (event->type() != QEvent::ShortcutOverride || !fieldYields(window, field, static_cast<QKeyEvent*>(event)))
            return false;
        event->ignore();
        return true;
    });
}

void yieldLineKeys(QWidget* window)
{
    for (QLineEdit* field : window->findChildren<QLineEdit*>())
        yieldFieldKeys(window, field);
    for (QPlainTextEdit* memo : window->findChildren<QPlainTextEdit*>())
        yieldFieldKeys(window, memo);
}

// A shortcut the window already has for these keys gives way to the new one:
// two shortcuts of one window on the same keys would both stay silent.
void dropShortcutFor(QWidget* window, const QKeySequence& keys)
{
    for (QShortcut* shortcut : window->findChildren<QShortcut*>(Qt::FindDirectChildrenOnly)) {
        if (shortcut->key() == keys)
            delete shortcut;
    }
}
}

void installShortcuts(std::initializer_list<CommandShortcut> shortcuts)
{
    for (const CommandShortcut& entry : shortcuts) {
        QWidget* window = entry.command->window();
        dropShortcutFor(window, entry.keys);
        auto* shortcut = new QShortcut(entry.keys, window);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, entry.command,
                         [command = QPointer<QAbstractButton>(entry.command), window] {
                             if (command && command->isVisibleTo(window) && command->isEnabled())
                                 command->click();
                         });
        yieldLineKeys(window);
    }
}

QString shortcutText(const QKeySequence& keys)
{
    return keys.toString(QKeySequence::PortableText);
}

QString hintWithShortcut(const QString& hint, const QKeySequence& keys)
{
    const QString shown = QStringLiteral(" (%1)").arg(shortcutText(keys));
    if (hint.endsWith(QLatin1Char('.')))
        return hint.left(hint.size() - 1) + shown + QLatin1Char('.');
    return hint + shown;
}
