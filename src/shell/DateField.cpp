/*
 * Turns a line edit into a date field driven only by keys. Every key except a modifier pressed
 * alone is swallowed. A key that neither clears the field nor moves on opens a modal date picker,
 * which writes its date into the field through its import callback.
 */
#include "shell/DateField.h"

#include "shell/Calendario.h"
#include "shell/EnterKey.h"
#include "shell/KeyFilters.h"
#include "shell/Modal.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

namespace {
// A modifier pressed alone types nothing: it starts a shortcut (Ctrl+S in a
// date field saves the card), and opens no picker.
bool isModifierAlone(const QKeyEvent* key)
{
    switch (key->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
        return true;
    default:
        return false;
    }
}
}

void installDateField(QLineEdit* field, const QString& mode, QWidget* next)
{
    field->setReadOnly(true);
    onKeyPress(field, [field, mode, next = QPointer<QWidget>(next)](QKeyEvent* key) {
        if (isModifierAlone(key))
            return false;
        if (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete) {
            field->clear();
        } else if (isEnterKey(key)) {
            if (next)
                next->setFocus(Qt::TabFocusReason);
        } else {
            // A new picker is made for each key and deleted right after its modal run, parented to
            // the field's window.
            auto* picker = new TfrmCalendario(field->window());
            picker->setMode(mode);
            picker->setOnImport([field](const QString& date) { field->setText(date); });
            showModal(picker);
            delete picker;
        }
        // Swallowed even when nothing changed, so no typed character reaches the field.
        return true;
    });
}
