/*
 * Every message box goes through showBox. A test handler, when set, answers instead of any box;
 * otherwise a QMessageBox titled with the application name opens over the active window. The
 * public functions discard the result except for the two confirmations.
 */
#include "shell/Messages.h"

#include <QApplication>
#include <QMessageBox>

namespace {
MessageHandler& handler()
{
    static MessageHandler h;
    return h;
}

QWidget* activeParent()
{
    return QApplication::activeWindow();
}

bool showBox(MessageKind kind, const QString& text)
{
    // A set handler replaces every kind of box, not only questions, and its result is returned.
    if (handler())
        return handler()(kind, text);
    const QString title = QApplication::applicationName();
    switch (kind) {
    case MessageKind::Warning:
        QMessageBox::warning(activeParent(), title, text, QMessageBox::Ok | QMessageBox::Cancel);
        return true;
    case MessageKind::Error:
        QMessageBox::critical(activeParent(), title, text, QMessageBox::Ok | QMessageBox::Cancel);
        return true;
    case MessageKind::Information:
        QMessageBox::information(activeParent(), title, text, QMessageBox::Ok | QMessageBox::Cancel);
        return true;
    case MessageKind::Confirmation:
        // Compared with No rather than Yes, so only a No answer gives false.
        return QMessageBox::question(activeParent(), title, text, QMessageBox::Yes | QMessageBox::No)
            != QMessageBox::No;
    case MessageKind::ConfirmationDefaultNo:
        return QMessageBox::question(activeParent(), title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            != QMessageBox::No;
    case MessageKind::Plain:
        QMessageBox::information(activeParent(), title, text, QMessageBox::Ok);
        return true;
    }
    // Reached only for a value outside the enum.
    return true;
}
}

void showWarning(const QString& text) { showBox(MessageKind::Warning, text); }
void showError(const QString& text) { showBox(MessageKind::Error, text); }
void showInformation(const QString& text) { showBox(MessageKind::Information, text); }
bool askConfirmation(const QString& text) { return showBox(MessageKind::Confirmation, text); }
bool askConfirmationDefaultNo(const QString& text) { return showBox(MessageKind::ConfirmationDefaultNo, text); }
void showPlainMessage(const QString& text) { showBox(MessageKind::Plain, text); }

void setMessageHandler(MessageHandler h)
{
    handler() = std::move(h);
}
