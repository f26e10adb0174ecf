#include "shell/StatusHints.h"

#include "shell/EventHook.h"
#include "shell/Shortcuts.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>

void installStatusHints(QLabel* panInfo, const std::vector<StatusHint>& hints,
                        const std::vector<QWidget*>& backgrounds)
{
    const QPointer<QLabel> line(panInfo);
    for (const StatusHint& hint : hints) {
        if (hint.control->accessibleName().isEmpty())
            hint.control->setAccessibleName(hint.text);
        QString shown = hint.text;
        if (!hint.keys.isEmpty()) {
            shown = hintWithShortcut(hint.text, hint.keys);
            hint.control->setToolTip(shown);
            if (auto* command = qobject_cast<QAbstractButton*>(hint.control))
                installShortcuts({{command, hint.keys}});
        }
        hint.control->setMouseTracking(true);
        onEvent(hint.control, [line, text = shown](QEvent* event) {
            if (line && (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter))
                line->setText(text);
            return false;
        });
    }
    for (QWidget* background : backgrounds) {
        background->setMouseTracking(true);
        onEvent(background, [line, background](QEvent* event) {
            // A window opening under the pointer is entered without any move:
            // the line keeps its first text until the pointer really moves.
            if (!line || event->type() != QEvent::MouseMove)
                return false;
            // A move that a control ignores reaches its parent too: the
            // background clears the line only when the pointer is over the
            // background itself, and a point outside it (a control of a panel
            // larger than the window) is not.
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            if (background->rect().contains(at) && !background->childAt(at))
                line->clear();
            return false;
        });
    }
}
