#pragma once

#include "app/AutoBackup.h"
#include "app/Startup.h"
#include "app/WindowSet.h"
#include "shell/Screens.h"
#include "support/FixedClock.h"
#include "support/TempProgramFolder.h"

#include <QtTest>

#include <optional>

// One test case's program: an empty program folder, the process settings,
// optionally a fixed clock, and a window set in which each screen is built
// only when the case first asks for it, so that a case pays for the windows
// it uses and no more. The login window shows only for cases that start the
// program with createWindows(). The screens are destroyed with the fixture.
struct WindowSetFixture {
    TempProgramFolder folder;
    std::optional<FixedClock> clock;

    WindowSetFixture() { applyProcessSettings(); }
    explicit WindowSetFixture(const QDate& today) : clock(std::in_place, today) { applyProcessSettings(); }
    // A copy of the archives started by a login ends before its folder goes.
    ~WindowSetFixture()
    {
        stopDailyBackup();
        destroyWindows();
    }
    WindowSetFixture(const WindowSetFixture&) = delete;
    WindowSetFixture& operator=(const WindowSetFixture&) = delete;

    // Shows one screen as switching to it would, and waits until it is active.
    template <typename Screen>
    static bool open(Screen* screen)
    {
        showScreen(screen);
        return QTest::qWaitForWindowActive(screen);
    }
};
