#pragma once

#include <QString>

class QLineEdit;
class QWidget;

// A read-only date field filled through the date picker: Backspace or Delete
// empties it, Enter moves the focus to `next`, and any other key opens a new
// picker owned by the field's window, with `mode` naming the field; the
// picked date is written into the field.
void installDateField(QLineEdit* field, const QString& mode, QWidget* next);
