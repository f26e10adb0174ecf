#include "shell/Shortcuts.h"

#include "shell/EventHook.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QShortcut>
#include <QVariant>

namespace {
const char* const kLineKeysYielded = "zefiranoLineKeysYielded";

// The keys a single-line field keeps for itself although, in one line,
// they do what Home and End do: the window's shortcuts get them instead.
bool lineFieldYields(const QKeyEvent* key)
{
    return key->matches(QKeySequence::MoveToStartOfDocument) || key->matches(QKeySequence::MoveToEndOfDocument);
}

void yieldLineKeys(QWidget* window)
{
    for (QLineEdit* field : window->findChildren<QLineEdit*>()) {
        if (field->property(kLineKeysYielded).toBool())
            continue;
        field->setProperty(kLineKeysYielded, true);
        // Swallowing the override unanswered lets the shortcut run.
        onEvent(field, [](QEvent* event) {
            return event->type() == QEvent::ShortcutOverride && lineFieldYields(static_cast<QKeyEvent*>(event));
        });
    }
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
