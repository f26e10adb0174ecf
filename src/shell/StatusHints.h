#pragma once

#include <QString>

#include <vector>

class QLabel;
class QWidget;

struct StatusHint {
    QWidget* control;
    QString text;
};

// The status line: pointing at a control shows its hint in `panInfo`;
// pointing at one of the window's `backgrounds` empties it. The line keeps
// the text its layout gives it until the pointer first moves over either.
void installStatusHints(QLabel* panInfo, const std::vector<StatusHint>& hints,
                        const std::vector<QWidget*>& backgrounds);
