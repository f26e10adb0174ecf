#pragma once

#include <QKeySequence>
#include <QString>

#include <vector>

class QLabel;
class QWidget;

// A control's hint and, for a command, the keys that press it.
struct StatusHint {
    QWidget* control;
    QString text;
    QKeySequence keys = {};
};

// The status line: pointing at a control shows its hint in `panInfo`;
// pointing at one of the window's `backgrounds` empties it. The line keeps
// the text its layout gives it until the pointer first moves over either.
// A command with keys shows them in its hint and tooltip, and the keys press
// it (shell/Shortcuts). The hint without the keys is what a screen reader
// calls the control, unless the layout names it.
void installStatusHints(QLabel* panInfo, const std::vector<StatusHint>& hints,
                        const std::vector<QWidget*>& backgrounds);
