#include "shell/FieldExit.h"

#include <QEvent>
#include <QFocusEvent>
#include <QVariant>
#include <QWidget>

namespace {
const char* const kHookProperty = "zefiranoFieldExit";

class ExitHook : public QObject {
public:
    ExitHook(QWidget* field, std::function<void()> exit) : QObject(field), m_exit(std::move(exit))
    {
        field->setProperty(kHookProperty, QVariant::fromValue(static_cast<void*>(this)));
        field->installEventFilter(this);
    }

    void run()
    {
        ++m_runs;
        m_exit();
    }
    int runs() const { return m_runs; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A menu opening over the field or another window coming to the front
        // leaves the user still editing it: only a real move away counts.
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
                run();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_exit;
    int m_runs = 0;
};

ExitHook* hookOf(QWidget* field)
{
    return field ? static_cast<ExitHook*>(field->property(kHookProperty).value<void*>()) : nullptr;
}
}

void onFieldExit(QWidget* field, std::function<void()> exit)
{
    new ExitHook(field, std::move(exit));
}

void commitFieldBeingEdited(QWidget* focusButton)
{
    ExitHook* hook = hookOf(focusButton->window()->focusWidget());
    const int runsBefore = hook ? hook->runs() : 0;
    focusButton->setFocus(Qt::OtherFocusReason);
    if (hook && hook->runs() == runsBefore)
        hook->run();
}
