#include "app/AutoBackup.h"

#include "courses/CourseName.h"
#include "members/MemberFiles.h"
#include "shell/Clock.h"
#include "shell/PasswordFile.h"
#include "storage/DailyBackup.h"
#include "storage/ProgramFolder.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>

#include <atomic>

namespace {

struct BackupThread {
    QThread* thread = nullptr;
    std::atomic<bool> stop{false};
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
    if (running.thread && running.thread->isRunning())
        return;
    const QString folder = programFolder();
    const QDate day = today();
    if (QFileInfo::exists(backupFolderFor(folder, day)))
        return;
    delete running.thread;
    running.stop = false;
    const QStringList names = archiveNames();
    running.thread = QThread::create([folder, names, day] { makeDailyBackup(folder, names, day, backupThread().stop); });
    running.thread->start(QThread::LowPriority);

    static bool stopsWithTheProgram = false;
    if (!stopsWithTheProgram) {
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &stopDailyBackup);
        stopsWithTheProgram = true;
    }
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
