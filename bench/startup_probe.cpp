// The program's own start-up, as main.cpp runs it, with a report at the
// login window's first paint. With the argument "screens" it goes on from
// there: logs in as the launcher would be reached, then shows the member card
// and the lesson card twice each and reports the work of each showing (from
// the switch to the end of the card's paint).

#include "FirstPaint.h"

#include "app/Avvio.h"
#include "app/Password.h"
#include "app/Startup.h"
#include "app/WindowSet.h"
#include "lessons/Corsi.h"
#include "members/Tiratori.h"
#include "shell/Screens.h"
#include "storage/ProgramFolder.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace {
// Builds (on its first showing) and shows a screen from `from`, and reports
// the time from the switch to the end of the screen's paint; then runs `next`.
void timeShowing(const char* what, QWidget* from, const std::function<QWidget*()>& screen,
                 std::function<void()> next)
{
    const qint64 start = bench::monotonicNs();
    QWidget* shown = screen();
    new bench::AfterFirstPaint(shown, [what, start, next] {
        std::printf("%s_ms %.3f\n", what, bench::msSince(start));
        std::fflush(stdout);
        next();
    });
    switchScreen(from, shown);
}

QWidget* memberCard() { return frmTiratori(); }
QWidget* lessonCard() { return frmCorsi(); }
QWidget* launcher() { return frmAvvio(); }
}

int main(int argc, char* argv[])
{
    beginStartUp();
    QApplication app(argc, argv);
    const bool screens = argc > 1 && QByteArray(argv[1]) == "screens";
    QTemporaryDir folder;
    if (screens)
        setProgramFolder(folder.path());
    createWindows();
    new bench::AfterFirstPaint(frmPassword(), [screens] {
        bench::reportStartUp();
        if (!screens) {
            QCoreApplication::quit();
            return;
        }
        switchScreen(frmPassword(), frmAvvio());
        // Each step waits for the previous paint, as a user would.
        timeShowing("member_card_first", frmAvvio(), memberCard, [] {
            timeShowing("launcher_again", frmTiratori(), launcher, [] {
                timeShowing("member_card_later", frmAvvio(), memberCard, [] {
                    timeShowing("lesson_card_first", frmTiratori(), lessonCard, [] {
                        timeShowing("launcher_back", frmCorsi(), launcher, [] {
                            timeShowing("lesson_card_later", frmAvvio(), lessonCard, [] { QCoreApplication::quit(); });
                        });
                    });
                });
            });
        });
    });
    return app.exec();
}
