#pragma once

#include <QString>

#include <functional>

// The kinds of message box the program shows: the five of every screen, and
// the confirmation question whose default answer is No.
enum class MessageKind { Warning,
                         Error,
                         Information,
                         Confirmation,
                         Plain,
                         ConfirmationDefaultNo };

// Warning, error and information boxes have OK and Cancel, both of which only
// close the box.
void showWarning(const QString& text);
void showError(const QString& text);
void showInformation(const QString& text);
// Yes and No. Escape answers No: a question that guards a deletion must
// never be taken as Yes by a key meant to back out.
bool askConfirmation(const QString& text);
// The same question with No as its default button, for a step the user
// should take only on purpose: Enter, like Escape, answers No.
bool askConfirmationDefaultNo(const QString& text);
// The platform's simple box with OK.
void showPlainMessage(const QString& text);

// Tests answer the boxes: the handler gets the kind and the text and returns
// whether a confirmation question was answered Yes (ignored for the other kinds).
using MessageHandler = std::function<bool(MessageKind, const QString&)>;
void setMessageHandler(MessageHandler handler);  // empty: the real boxes again
