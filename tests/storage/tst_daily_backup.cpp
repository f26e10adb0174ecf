#include "storage/DailyBackup.h"
#include "storage/FileLock.h"
#include "storage/RewriteJournal.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <future>
#include <memory>

Q_DECLARE_METATYPE(BackupOutcome)

namespace {

const QDate kToday(2026, 5, 20);

// Bytes that differ from position to position, so that a copy that skips,
// repeats or cuts a piece does not match.
QByteArray contentOf(int size, int seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 31 + seed * 7 + i / 4096) & 0xFF);
    return bytes;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

}  // namespace

class TestDailyBackup : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder;  // the program folder, with its trailing separator
    std::atomic<bool> m_stop{false};

    void put(const QString& name, const QByteArray& bytes)
    {
        QFile file(m_folder + name);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    // Everything in the backup folder, hidden entries included.
    QStringList backupEntries() const
    {
        return QDir(m_folder + QStringLiteral("Backup")).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

    BackupOutcome backup(const QStringList& names, const QDate& day = kToday)
    {
        return makeDailyBackup(m_folder, names, day, m_stop);
    }

private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_folder = m_dir->path() + QLatin1Char('/');
        m_stop = false;
    }

    void copiesEveryArchiveIntoTheDaysFolder()
    {
        // The member archive spans several pieces of the copy.
        const QByteArray members = contentOf(2500000, 1);
        const QByteArray yoga = contentOf(2 * 5897, 2);
        const QByteArray password = "[Accesso]\r\nValore=41424344\r\n";
        put(QStringLiteral("Archivio_Iscritti.pro"), members);
        put(QStringLiteral("Yoga.gym"), yoga);
        put(QStringLiteral("Vuoto.gym"), QByteArray());
        put(QStringLiteral("unins000.dll"), password);
        put(QStringLiteral("note.txt"), "not an archive");
        const QStringList names = {QStringLiteral("Archivio_Iscritti.pro"), QStringLiteral("Yoga.gym"),
                                   QStringLiteral("Vuoto.gym"), QStringLiteral("Sparito.gym"),
                                   QStringLiteral("unins000.dll")};

        QCOMPARE(backup(names), BackupOutcome::Made);
        const QString day = m_folder + QStringLiteral("Backup/2026-05-20/");
        QCOMPARE(backupFolderFor(m_folder, kToday) + QLatin1Char('/'), day);
        QCOMPARE(backupEntries(), QStringList{QStringLiteral("2026-05-20")});
        QCOMPARE(QDir(day).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 (QStringList{QStringLiteral("Archivio_Iscritti.pro"), QStringLiteral("Vuoto.gym"),
                              QStringLiteral("Yoga.gym"), QStringLiteral("unins000.dll")}));
        QCOMPARE(readAll(day + QStringLiteral("Archivio_Iscritti.pro")), members);
        QCOMPARE(readAll(day + QStringLiteral("Yoga.gym")), yoga);
        QCOMPARE(readAll(day + QStringLiteral("Vuoto.gym")), QByteArray());
        QCOMPARE(readAll(day + QStringLiteral("unins000.dll")), password);

        // Once a day: a later run on the same day leaves the copy as it was.
        put(QStringLiteral("Yoga.gym"), contentOf(3 * 5897, 3));
        QCOMPARE(backup(names), BackupOutcome::AlreadyMade);
        QCOMPARE(readAll(day + QStringLiteral("Yoga.gym")), yoga);
        // The next day has a copy of its own.
        QCOMPARE(backup(names, kToday.addDays(1)), BackupOutcome::Made);
        QCOMPARE(readAll(m_folder + QStringLiteral("Backup/2026-05-21/Yoga.gym")), contentOf(3 * 5897, 3));
    }

    void noDaysFolderUnlessTheCopyIsWhole_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<bool>("stopped");
        QTest::addColumn<BackupOutcome>("outcome");
        QTest::newRow("no archive at all") << "" << false << BackupOutcome::NothingToCopy;
        QTest::newRow("an archive that cannot be read") << "B.gym" << false << BackupOutcome::Failed;
        QTest::newRow("asked to stop") << "" << true << BackupOutcome::Stopped;
    }
    void noDaysFolderUnlessTheCopyIsWhole()
    {
        QFETCH(QString, obstacle);
        QFETCH(bool, stopped);
        QFETCH(BackupOutcome, outcome);
        if (outcome != BackupOutcome::NothingToCopy)
            put(QStringLiteral("A.gym"), contentOf(5897, 4));
        // A folder where a file is expected: the copy of A.gym is made first, then this one fails.
        if (!obstacle.isEmpty())
            QVERIFY(QDir(m_folder).mkdir(obstacle));
        m_stop = stopped;
        QCOMPARE(backup({QStringLiteral("A.gym"), QStringLiteral("B.gym")}), outcome);
        QCOMPARE(backupEntries(), QStringList());
        QVERIFY(!QFileInfo::exists(backupFolderFor(m_folder, kToday)));

        // The next try, with the way clear, makes the copy.
        if (!obstacle.isEmpty())
            QVERIFY(QDir(m_folder).rmdir(obstacle));
        m_stop = false;
        put(QStringLiteral("B.gym"), contentOf(5897, 5));
        QCOMPARE(backup({QStringLiteral("A.gym"), QStringLiteral("B.gym")}), BackupOutcome::Made);
        QCOMPARE(readAll(backupFolderFor(m_folder, kToday) + QStringLiteral("/B.gym")), contentOf(5897, 5));
    }

    void aBackupFolderThatCannotBeMadeFailsQuietly()
    {
        put(QStringLiteral("A.gym"), contentOf(100, 6));
        put(QStringLiteral("Backup"), "a file in the way");
        QCOMPARE(backup({QStringLiteral("A.gym")}), BackupOutcome::Failed);
        QCOMPARE(readAll(m_folder + QStringLiteral("Backup")), QByteArray("a file in the way"));
    }

    void keepsTheNewestFourteenDays()
    {
        put(QStringLiteral("A.gym"), contentOf(100, 7));
        QDir backups(m_folder);
        QVERIFY(backups.mkpath(QStringLiteral("Backup")));
        QVERIFY(backups.cd(QStringLiteral("Backup")));
        QStringList kept;
        for (int day = 1; day <= 15; ++day) {
            const QString name = QDate(2026, 4, day).toString(QStringLiteral("yyyy-MM-dd"));
            QVERIFY(backups.mkpath(name + QStringLiteral("/A.gym")));
            if (day >= 3)
                kept.append(name);
        }
        // What the backup folder holds besides day folders: left alone, but
        // for what unfinished copies of earlier days left behind.
        const QStringList others = {QStringLiteral(".2026-05-20-Ab12Cd"), QStringLiteral(".cache"),
                                    QStringLiteral("2026-02-30"), QStringLiteral("Appunti")};
        for (const QString& name : others)
            QVERIFY(backups.mkdir(name));
        QVERIFY(backups.mkdir(QStringLiteral(".2026-04-30-Xy98Zw")));
        QVERIFY(backups.mkdir(QStringLiteral(".2026-03-01-removed")));

        QCOMPARE(backup({QStringLiteral("A.gym")}), BackupOutcome::Made);
        kept.append(QStringLiteral("2026-05-20"));
        QStringList expected = kept + others;
        expected.sort();
        QCOMPARE(backupEntries(), expected);
        QCOMPARE(kept.size(), kBackupDaysKept);
    }

    void theCopyHoldsTheRecordOfASaveKilledOnItsWay()
    {
        // A save killed while it wrote record 2 over left its first pages new
        // and the rest old, with the journal of the save beside the file.
        constexpr int S = 5897;
        const QByteArray saved = contentOf(S, 11);
        QByteArray torn = contentOf(3 * S, 10);
        torn.replace(S, 2 * 4096 - S, saved.left(2 * 4096 - S));
        QByteArray whole = contentOf(3 * S, 10);
        whole.replace(S, S, saved);
        put(QStringLiteral("Yoga.gym"), torn);
        const QString journal = rewriteJournalPath(m_folder + QStringLiteral("Yoga.gym"));
        put(QFileInfo(journal).fileName(), encodeRewriteJournal(S, saved));

        QCOMPARE(backup({QStringLiteral("Yoga.gym")}), BackupOutcome::Made);
        QCOMPARE(readAll(backupFolderFor(m_folder, kToday) + QStringLiteral("/Yoga.gym")), whole);
        QCOMPARE(readAll(m_folder + QStringLiteral("Yoga.gym")), whole);
        QVERIFY(!QFileInfo::exists(journal));
    }

    void theCopyWaitsForASaveUnderWay()
    {
        constexpr int S = 5897;
        put(QStringLiteral("Yoga.gym"), contentOf(S, 8));
        QFile writer(m_folder + QStringLiteral("Yoga.gym"));
        QVERIFY(writer.open(QIODevice::ReadWrite));
        std::future<BackupOutcome> copy;
        {
            // A save holds the exclusive lock while it writes its record.
            FileLock saving(writer, FileLock::Exclusive);
            QVERIFY(saving.held());
            QVERIFY(writer.seek(S));
            QCOMPARE(writer.write(contentOf(S, 9).left(S / 2)), S / 2);
            QVERIFY(writer.flush());
            copy = std::async(std::launch::async, [this] { return backup({QStringLiteral("Yoga.gym")}); });
            QCOMPARE(copy.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
            QCOMPARE(writer.write(contentOf(S, 9).mid(S / 2)), S - S / 2);
            QVERIFY(writer.flush());
        }
        QCOMPARE(copy.get(), BackupOutcome::Made);
        QCOMPARE(readAll(backupFolderFor(m_folder, kToday) + QStringLiteral("/Yoga.gym")),
                 contentOf(S, 8) + contentOf(S, 9));
    }
};

QTEST_GUILESS_MAIN(TestDailyBackup)
#include "tst_daily_backup.moc"
