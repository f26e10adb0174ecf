/*
 * Opens the platform's file dialogs unless a handler has been set; the handler then answers every
 * request and no dialog is shown.
 */
#include "shell/FileDialogs.h"

#include <QFileDialog>

namespace {
FileDialogHandler& handler()
{
    static FileDialogHandler h;
    return h;
}
}

QString askOpenFileName(QWidget* parent, const QString& title, const QString& filter)
{
    if (handler())
        return handler()({false, title, filter, QString()});
    // The empty directory argument leaves the starting folder to QFileDialog.
    return QFileDialog::getOpenFileName(parent, title, QString(), filter);
}

QString askSaveFileName(QWidget* parent, const QString& title, const QString& filter,
                        const QString& proposedName)
{
    if (handler())
        return handler()({true, title, filter, proposedName});
    // The proposed name is the dialog's starting path.
    return QFileDialog::getSaveFileName(parent, title, proposedName, filter);
}

void setFileDialogHandler(FileDialogHandler h)
{
    handler() = std::move(h);
}
