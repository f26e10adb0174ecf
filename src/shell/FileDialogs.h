#pragma once

#include <QString>

#include <functional>

class QWidget;

// The open and save file dialogs. An empty result means the user cancelled.
QString askOpenFileName(QWidget* parent, const QString& title, const QString& filter);
QString askSaveFileName(QWidget* parent, const QString& title, const QString& filter,
                        const QString& proposedName);

// Tests answer the dialogs: the handler gets whether it is a save dialog, the
// title, the filter and the proposed name, and returns a path or "" to cancel.
struct FileDialogRequest {
    bool save;
    QString title;
    QString filter;
    QString proposedName;
};
using FileDialogHandler = std::function<QString(const FileDialogRequest&)>;
void setFileDialogHandler(FileDialogHandler handler);
