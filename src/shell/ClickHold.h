#pragma once

class QAbstractButton;
class QWidget;

// A click on `command` may bring up `panel` where the pointer is, and the
// second click of a double-click would then press whatever lies there now.
// A mouse press, release or double-click that reaches `panel` within the
// platform's double-click interval of a click on `command` is dropped; the
// times compared are the events' own, so a click queued while the command
// ran counts from when it was made.
void holdPanelClicksAfter(QAbstractButton* command, QWidget* panel);
