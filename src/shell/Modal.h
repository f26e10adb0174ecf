#pragma once

#include <QDialog>

#include <functional>

// Shows a dialog modally and returns its result. Tests operate the dialog
// instead: their handler receives it, works it and closes it.
int showModal(QDialog* dialog);

using ModalHandler = std::function<int(QDialog*)>;
void setModalHandler(ModalHandler handler);  // empty: exec() again
