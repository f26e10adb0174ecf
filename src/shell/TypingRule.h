#pragma once

#include <QString>

class QLineEdit;

// Puts a typing rule's result back into the field the user is typing in.
// Setting the text sends the caret to the end, so it is done only when the
// rule changed something, and the caret goes back where the user was typing.
void applyTypingRule(QLineEdit* field, const QString& result);
