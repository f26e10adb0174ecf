#include "app/Startup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    beginStartUp();
    QApplication app(argc, argv);
    createWindows();
    return app.exec();
}
