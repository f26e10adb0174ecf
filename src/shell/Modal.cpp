#include "shell/Modal.h"

namespace {
ModalHandler& handler()
{
    static ModalHandler h;
    return h;
}
}

int showModal(QDialog* dialog)
{
    if (handler())
        return handler()(dialog);
    const int result = dialog->exec();
    // A window manager may leave no window active once a dialog closes, and
    // the keyboard then reaches nothing until a click: hand it back to the
    // window that opened the dialog, when that window is still on screen.
    if (QWidget* owner = dialog->parentWidget(); owner && owner->window()->isVisible())
        owner->window()->activateWindow();
    return result;
}

void setModalHandler(ModalHandler h)
{
    handler() = std::move(h);
}
