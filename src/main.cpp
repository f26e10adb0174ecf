/*
 * Lets the command line answer and exit before any start-up work or Qt application exists.
 */
#include "app/CommandLine.h"
#include "app/Startup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    if (const std::optional<int> exitCode = answerBeforeStart(argc, argv))
        return *exitCode;
    beginStartUp();
    QApplication app(argc, argv);
    createWindows();
    return app.exec();
}
