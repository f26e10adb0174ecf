/*
 * Decides for each key whether a filtered field receives it: editing and confirming keys always
 * pass, and any other key only when its text is a single allowed character.
 */
#include "shell/KeyRule.h"

#include <Qt>

bool keyPassesFilter(int key, const QString& text, const QString& allowed)
{
    switch (key) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    default:
        return text.size() == 1 && allowed.contains(text.at(0));
    }
}
