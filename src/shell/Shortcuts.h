#pragma once

#include <QKeySequence>
#include <QString>

#include <initializer_list>

class QAbstractButton;
class QWidget;

// A command of a window and the keys that press it.
struct CommandShortcut {
    QAbstractButton* command;
    QKeySequence keys;
};

// The keys press their command from anywhere in the command's window,
// exactly as a click does (the same handler, the same questions), while the
// command is visible in its window and enabled. A command's own keys take
// over a key the window had for something else (Escape, see shell/Screens).
// Single-line fields give up the keys (Ctrl+Home, Ctrl+End) they would
// otherwise keep to move within their one line.
void installShortcuts(std::initializer_list<CommandShortcut> shortcuts);

// The hint as a command with these keys shows it: the keys, in the same
// words on every system, before the hint's final full stop.
// "Salva la scheda in archivio." -> "Salva la scheda in archivio (Ctrl+S)."
QString hintWithShortcut(const QString& hint, const QKeySequence& keys);

// The text of the keys as the hints show it ("Ctrl+Shift+P", "PgDown").
QString shortcutText(const QKeySequence& keys);
