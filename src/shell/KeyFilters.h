#pragma once

#include <QString>

#include <functional>

class QKeyEvent;
class QWidget;

// Calls handler for every key pressed in widget before the widget sees it;
// a handler returning true swallows the key. The hook belongs to the widget.
void onKeyPress(QWidget* widget, std::function<bool(QKeyEvent*)> handler);

// Typed characters outside `allowed` are swallowed; keys that type nothing
// (arrows, Backspace, Delete, Tab, Enter) pass.
void allowOnlyCharacters(QWidget* field, const QString& allowed);
// Typed characters in `refused` are swallowed.
void refuseCharacters(QWidget* field, const QString& refused);

inline const QString kDigits = QStringLiteral("0123456789");
inline const QString kDigitsAndComma = QStringLiteral("0123456789,");
