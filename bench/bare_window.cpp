// The yardstick: a bare Qt Widgets program that shows one empty window and
// quits after its first paint.

#include "FirstPaint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    return bench::showAndReport(window);
}
