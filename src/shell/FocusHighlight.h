#pragma once

#include <QColor>

class QWidget;

inline const QColor kAliceBlue(0xF0, 0xF8, 0xFF);
inline const QColor kFocusYellow(0xFF, 0xFF, 0x00);
inline const QColor kSkyBlueStroke(0x87, 0xCE, 0xEB);

// Background recolouring: the field rests in `resting`, turns yellow while it
// has the focus, and always has a sky-blue stroke. It takes over the field's
// style sheet: give such a field its font as a property, not a style rule.
void highlightByBackground(QWidget* field, const QColor& resting = kAliceBlue);

// Frame: `frame` (a yellow rectangle a little larger than the field, lying
// behind it) is visible only while `field` has the focus.
void highlightByFrame(QWidget* field, QWidget* frame);
