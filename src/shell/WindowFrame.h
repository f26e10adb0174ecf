#pragma once

class QWidget;

// Asks the window manager to frame a fixed window with its title alone: no
// minimise, maximise or close button, no resizing. Window flags alone cannot
// say it on X11 (Qt then leaves every function to the manager), so the
// window's frame hints are written directly, each time before it is mapped.
// Elsewhere the flags set by prepareWindow are all there is.
void frameWithTitleOnly(QWidget* window);
