/*
 * Drops mouse-button events that reach a panel right after a left click on a command. A hook on
 * the command's release starts a ClickHold, which then filters every event of the application. The
 * hold ends at the first mouse event whose timestamp is a double-click interval or more past the
 * click.
 */
#include "shell/ClickHold.h"

#include "shell/EventHook.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputEvent>
#include <QPointer>
#include <QStyleHints>
#include <QWidget>

namespace {
bool isMouseButtonEvent(const QEvent* event)
{
    return event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease
           || event->type() == QEvent::MouseButtonDblClick;
}

// Listens to the whole application, ahead of every control's own hooks,
// but only while a double-click begun on the command can still go on.
class ClickHold : public QObject {
public:
    explicit ClickHold(QWidget* panel) : QObject(panel), m_panel(panel) {}
    ~ClickHold() override { stop(); }

    // A new click restarts the hold from its own time, and the filter is installed only once
    // however often this runs.
    void start(quint64 clickedAt)
    {
        m_clickedAt = clickedAt;
        if (!m_listening)
            qApp->installEventFilter(this);
        m_listening = true;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!isMouseButtonEvent(event))
            return false;
        const quint64 at = static_cast<const QInputEvent*>(event)->timestamp();
        // Events stamped before the click, still queued from earlier, pass untouched.
        if (at < m_clickedAt)
            return false;
        // For example, with a click at 1000 ms and an interval of 400 ms, a mouse event at 1400 ms
        // or later ends the hold and passes through.
        if (at - m_clickedAt >= quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval())) {
            stop();
            return false;
        }
        const auto* widget = qobject_cast<const QWidget*>(watched);
        // Only events aimed at the panel or a widget inside it are swallowed; clicks elsewhere
        // pass.
        return m_panel && widget && (widget == m_panel || m_panel->isAncestorOf(widget));
    }

private:
    void stop()
    {
        // qApp may already be gone when the panel is destroyed at shutdown.
        if (m_listening && qApp)
            qApp->removeEventFilter(this);
        m_listening = false;
    }

    QPointer<QWidget> m_panel;
    quint64 m_clickedAt = 0;
    bool m_listening = false;
};
}

void holdPanelClicksAfter(QAbstractButton* command, QWidget* panel)
{
    // Owned by the panel and destroyed with it; the command's hook holds it through a QPointer so
    // it can see that.
    auto* hold = new ClickHold(panel);
    onEvent(command, [hold = QPointer<ClickHold>(hold)](QEvent* event) {
        if (hold && event->type() == QEvent::MouseButtonRelease
            && static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton)
            hold->start(static_cast<const QMouseEvent*>(event)->timestamp());
        return false;
    });
}
