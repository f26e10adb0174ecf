#include "shell/DateField.h"

#include "shell/Calendario.h"
#include "shell/EnterKey.h"
#include "shell/KeyFilters.h"
#include "shell/Modal.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

void installDateField(QLineEdit* field, const QString& mode, QWidget* next)
{
    field->setReadOnly(true);
    onKeyPress(field, [field, mode, next = QPointer<QWidget>(next)](QKeyEvent* key) {
        if (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete) {
            field->clear();
        } else if (isEnterKey(key)) {
            if (next)
                next->setFocus(Qt::TabFocusReason);
        } else {
            auto* picker = new TfrmCalendario(field->window());
            picker->setMode(mode);
            picker->setOnImport([field](const QString& date) { field->setText(date); });
            showModal(picker);
            delete picker;
        }
        return true;
    });
}
