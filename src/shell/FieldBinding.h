#pragma once

#include <QString>

#include <vector>

class QWidget;

// A card's control bound to a text field of its record. The card's table of
// bindings is the one place that says which control shows which field: the
// card fills itself from a record and builds its record through it, and
// printing and export read the card through it too.
template <typename Record>
struct FieldBinding {
    QWidget* control;
    QString Record::*field;
};

template <typename Record>
using FieldBindings = std::vector<FieldBinding<Record>>;

// The text a control holds, as its record field stores it: an edit box's or a
// label's text; a memo's raw text with its lines joined by CR LF; a check
// box's "Sì" or "No".
QString boundText(const QWidget* control);
// Shows a stored field in its control; a check box is left as it is for a
// text that is neither "Sì" nor "No".
void setBoundText(QWidget* control, const QString& text);

template <typename Record>
void fillControls(const FieldBindings<Record>& bindings, const Record& record)
{
    for (const FieldBinding<Record>& binding : bindings)
        setBoundText(binding.control, record.*binding.field);
}

template <typename Record>
Record recordFromControls(const FieldBindings<Record>& bindings)
{
    Record record;
    for (const FieldBinding<Record>& binding : bindings)
        record.*binding.field = boundText(binding.control);
    return record;
}
