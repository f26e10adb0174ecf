#pragma once

#include <QString>

// Registers the program's pictures, styles and templates, which live in a
// static library and are not registered unless asked for. Safe to call again.
void loadResources();

// The style rules every window adds to its own: the pictures used as buttons.
const QString& pictureButtonStyle();
