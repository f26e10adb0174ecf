#pragma once

#include "shell/KeyRule.h"

#include <QString>

#include <functional>

class QKeyEvent;
class QWidget;

// Calls handler for every key pressed in widget before the widget sees it;
// a handler returning true swallows the key. The hook belongs to the widget.
void onKeyPress(QWidget* widget, std::function<bool(QKeyEvent*)> handler);

// Only the keys that keyPassesFilter lets through reach the field.
void allowOnlyCharacters(QWidget* field, const QString& allowed);
// Typed characters in `refused` are swallowed.
void refuseCharacters(QWidget* field, const QString& refused);
