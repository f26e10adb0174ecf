#include "shell/Links.h"

void colourLink(QAbstractButton* text, const QColor& colour)
{
    // A style rule, not the palette: under the program's style sheet a rule
    // is what decides the colour of a button's text.
    text->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()));
}
