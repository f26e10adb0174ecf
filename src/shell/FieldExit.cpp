#include "shell/FieldExit.h"

#include "shell/EventHook.h"

#include <QEvent>
#include <QFocusEvent>
#include <QVariant>
#include <QWidget>

namespace {
const char* const kRuleProperty = "zefiranoFieldExit";

// A field's exit rule, kept with the field so that a save can run the rule of
// the field being edited.
class ExitRule : public QObject {
public:
    ExitRule(QWidget* field, std::function<void()> exit) : QObject(field), m_exit(std::move(exit))
    {
        field->setProperty(kRuleProperty, QVariant::fromValue(static_cast<void*>(this)));
    }

    void run()
    {
        ++m_runs;
        m_exit();
    }
    int runs() const { return m_runs; }

private:
    std::function<void()> m_exit;
    int m_runs = 0;
};

ExitRule* ruleOf(QWidget* field)
{
    return field ? static_cast<ExitRule*>(field->property(kRuleProperty).value<void*>()) : nullptr;
}
}

void onFieldExit(QWidget* field, std::function<void()> exit)
{
    auto* rule = new ExitRule(field, std::move(exit));
    onEvent(field, [rule](QEvent* event) {
        // A menu opening over the field or another window coming to the front
        // leaves the user still editing it: only a real move away counts.
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
                rule->run();
        }
        return false;
    });
}

void commitFieldBeingEdited(QWidget* focusButton)
{
    ExitRule* rule = ruleOf(focusButton->window()->focusWidget());
    const int runsBefore = rule ? rule->runs() : 0;
    focusButton->setFocus(Qt::OtherFocusReason);
    if (rule && rule->runs() == runsBefore)
        rule->run();
}
