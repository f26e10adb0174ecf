// The yardstick for text: the bare window with one word on it, in the login
// window's font. What it costs beyond the bare window is what any window
// pays to show text at all (the system's font configuration, Qt's font
// database, the font itself); the login window cannot start faster than this.

#include "FirstPaint.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Password"));
    window.setFont(QFont(QStringLiteral("Verdana"), 9));
    return bench::showAndReport(window);
}
