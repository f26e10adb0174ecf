#include "shell/KeyFilters.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace {
class KeyHook : public QObject {
public:
    KeyHook(QWidget* widget, std::function<bool(QKeyEvent*)> handler)
        : QObject(widget), m_handler(std::move(handler))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            return m_handler(static_cast<QKeyEvent*>(event));
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<bool(QKeyEvent*)> m_handler;
};

// Whether the key types text, as opposed to moving, deleting or confirming.
bool typesText(const QKeyEvent* key)
{
    const QString text = key->text();
    return !text.isEmpty() && text.at(0).isPrint();
}
}

void onKeyPress(QWidget* widget, std::function<bool(QKeyEvent*)> handler)
{
    new KeyHook(widget, std::move(handler));
}

void allowOnlyCharacters(QWidget* field, const QString& allowed)
{
    onKeyPress(field, [allowed](QKeyEvent* key) { return !keyPassesFilter(key->key(), key->text(), allowed); });
}

void refuseCharacters(QWidget* field, const QString& refused)
{
    onKeyPress(field, [refused](QKeyEvent* key) {
        if (!typesText(key))
            return false;
        for (QChar c : key->text()) {
            if (refused.contains(c))
                return true;
        }
        return false;
    });
}
