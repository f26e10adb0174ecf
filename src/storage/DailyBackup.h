#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <atomic>

// A copy of the archives a day, in Backup/<yyyy-mm-dd>/ of the program folder:
// a desk PC has no one to make copies, and a dead disk or a deleted course
// file would otherwise take years of bookings with it.

inline constexpr int kBackupDaysKept = 14;

// The folder of the day's copy: <program folder>Backup/<yyyy-mm-dd>.
QString backupFolderFor(const QString& programFolder, const QDate& day);

// Whether the day's copy is there: a folder of the day's name, not a link
// or a file that merely took the name.
bool dailyBackupMade(const QString& programFolder, const QDate& day);

enum class BackupOutcome {
    Made,           // the day's folder is complete and in place
    AlreadyMade,    // the day's folder was there already
    NothingToCopy,  // none of the files exists; no folder is made
    Failed,         // nothing of the day's copy is left behind
    Stopped,        // asked to stop; nothing of the day's copy is left behind
};

// Copies the files named (plain names in the program folder; those missing
// are passed over) into the day's folder, unless it exists. Only regular
// files are copied: a file that is not one, or cannot be read, is passed
// over and named in `notCopied`, and the day's copy is made of the rest. The copies go to
// a hidden folder beside it first and reach the disk there; only then is that
// folder renamed to the day's name, so a day's folder is complete or absent,
// whatever happens on the way. A record file is read under its shared lock,
// so no record half written by a save is copied. After a copy is made, only
// the newest kBackupDaysKept day folders are kept, today's always among
// them, and what copies that never finished left behind on earlier days is
// removed; only folders the backup made are removed, and never through a
// link. `stop` is looked at between pieces of work. Safe to run on a thread
// of its own.
BackupOutcome makeDailyBackup(const QString& programFolder, const QStringList& fileNames, const QDate& day,
                              const std::atomic<bool>& stop, QStringList* notCopied = nullptr);
