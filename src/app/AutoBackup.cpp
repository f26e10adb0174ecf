/*
 * Runs the day's archive copy on one low-priority thread, kept in a function-static record that
 * every function here shares. The record's atomic flag lets stopDailyBackup ask the copy to end,
 * and its mutex-guarded list carries the names of unread archives from the worker to
 * takeBackupNotice. The first start connects stopDailyBackup to aboutToQuit, so the program waits
 * for a copy under way before it ends.
 */
#include "app/AutoBackup.h"

#include "courses/CourseName.h"
#include "members/MemberFiles.h"
#include "shell/Clock.h"
#include "storage/PasswordFile.h"
#include "storage/DailyBackup.h"
#include "storage/ProgramFolder.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>

#include <atomic>

namespace {

struct BackupThread {
    QThread* thread = nullptr;
    std::atomic<bool> stop{false};
    // The archives the last copy had to pass over, until the launcher says so.
    QMutex notCopiedGuard;
    QStringList notCopied;
};

BackupThread& backupThread()
{
    static BackupThread running;
    return running;
}

QStringList archiveNames()
{
    QStringList names = {QFileInfo(memberArchivePath()).fileName(), QFileInfo(PasswordFile::path()).fileName()};
    names += listCourseFiles(programFolder());
    return names;
}

}  // namespace

void startDailyBackup()
{
    BackupThread& running = backupThread();
    // A copy still running is never started a second time, and a day that already has its copy
    // gets no new one.
    if (running.thread && running.thread->isRunning())
        return;
    const QString folder = programFolder();
    const QDate day = today();
    if (dailyBackupMade(folder, day))
        return;
    // The previous thread has finished by now, so it can be freed; on the first start the pointer
    // is null and delete does nothing.
    delete running.thread;
    // Clears an earlier stop request so that it cannot end the new copy at once.
    running.stop = false;
    // The names are read on the calling thread; the worker gets its own copies through the
    // lambda's captures.
    const QStringList names = archiveNames();
    running.thread = QThread::create([folder, names, day] {
        QStringList notCopied;
        makeDailyBackup(folder, names, day, backupThread().stop, &notCopied);
        // Replaces the list under the lock, so a notice not yet taken is overwritten by the newer
        // copy's list, which may be empty.
        const QMutexLocker locked(&backupThread().notCopiedGuard);
        backupThread().notCopied = notCopied;
    });
    running.thread->start(QThread::LowPriority);

    // A function-static flag, so the connection is made once per process however many copies
    // start.
    static bool stopsWithTheProgram = false;
    if (!stopsWithTheProgram) {
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &stopDailyBackup);
        stopsWithTheProgram = true;
    }
}

QString takeBackupNotice()
{
    BackupThread& running = backupThread();
    const QMutexLocker locked(&running.notCopiedGuard);
    if (running.notCopied.isEmpty())
        return {};
    const QString notice = QStringLiteral("Attenzione: la copia di sicurezza di oggi non comprende questi archivi, "
                                          "che non è stato possibile leggere: ") +
                           running.notCopied.join(QStringLiteral(", ")) + QLatin1Char('.');
    // Emptied as it is taken, so each notice is shown only once.
    running.notCopied.clear();
    return notice;
}

void waitForDailyBackup()
{
    if (QThread* thread = backupThread().thread)
        thread->wait();
}

void stopDailyBackup()
{
    backupThread().stop = true;
    waitForDailyBackup();
}
