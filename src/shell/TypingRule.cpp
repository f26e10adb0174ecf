/*
 * Puts a typing rule's result into a line edit and keeps the caret in place.
 */
#include "shell/TypingRule.h"

#include "storage/Text.h"

#include <QLineEdit>

void applyTypingRule(QLineEdit* field, const QString& result)
{
    const QString typed = field->text();
    if (result == typed)
        return;
    // The caret is read before setText, which moves it to the end.
    const int caret = caretAfterTypingRule(typed, field->cursorPosition(), result);
    field->setText(result);
    field->setCursorPosition(caret);
}
