#pragma once

#include <QString>

// Today's copy of the archives (the member archive, every course file, the
// password file), started after a successful login once a day. It runs on a
// thread of its own, so the user never waits for it; a copy that fails is
// simply made again at the next login. Archives that could not be read are
// passed over and named by takeBackupNotice().
void startDailyBackup();

// What the launcher says once after a copy that had to pass over archives it
// could not read (one line naming them); empty otherwise.
QString takeBackupNotice();

// Waits until a copy under way has ended.
void waitForDailyBackup();

// Asks a copy under way to stop and waits for it; a stopped copy leaves
// nothing behind. The program does this as it ends.
void stopDailyBackup();
