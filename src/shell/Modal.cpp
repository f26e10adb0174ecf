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
    return dialog->exec();
}

void setModalHandler(ModalHandler h)
{
    handler() = std::move(h);
}
