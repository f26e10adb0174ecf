#pragma once

#include <functional>

class QWidget;

// Runs `exit` whenever the user leaves `field` (the focus moves elsewhere in
// its window; a popup menu or a switch to another window does not count):
// where a field puts its text into its normal form. Exit rules must be safe
// to run twice.
void onFieldExit(QWidget* field, std::function<void()> exit);

// A card's save first hands the focus to its focus button, so that the field
// being edited runs its exit rule before anything is read. A window that is
// not active gets no focus events; the rule then runs here directly.
void commitFieldBeingEdited(QWidget* focusButton);
