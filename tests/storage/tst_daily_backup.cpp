#include "storage/DailyBackup.h"
#include "storage/FileLock.h"
#include "storage/RewriteJournal.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

    // Courses made before hidden characters were refused in names: the copy
    // takes them as the folder lists them.
    void coursesWithHiddenCharactersInTheirNameAreCopied_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("control character") << "Yoga\x01.gym";
        QTest::newRow("C1 next line") << QStringLiteral("Yoga\u0085.gym");
        QTest::newRow("zero-width space") << QStringLiteral("Yoga\u200B.gym");
    }
    void coursesWithHiddenCharactersInTheirNameAreCopied()
    {
        QFETCH(QString, name);
        const QByteArray lessons = contentOf(5897, 4);
        put(name, lessons);
        put(QStringLiteral("Yoga.gym"), QByteArray());
        QCOMPARE(backup({name, QStringLiteral("Yoga.gym")}), BackupOutcome::Made);
        QCOMPARE(readAll(m_folder + QStringLiteral("Backup/2026-05-20/") + name), lessons);
    }

    void noDaysFolderUnlessTheCopyIsWhole_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<bool>("stopped");
        QTest::addColumn<BackupOutcome>("outcome");
        QTest::newRow("no archive at all") << "" << false << BackupOutcome::NothingToCopy;
        QTest::newRow("asked to stop") << "" << true << BackupOutcome::Stopped;
    }
    void noDaysFolderUnlessTheCopyIsWhole()
    {
        QFETCH(QString, obstacle);
        QFETCH(bool, stopped);
        QFETCH(BackupOutcome, outcome);
        if (outcome != BackupOutcome::NothingToCopy)
            put(QStringLiteral("A.gym"), contentOf(5897, 4));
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

    // Archives that are not regular files or cannot be read are passed over
    // and named; the day's copy is made of the rest. A FIFO is never opened
    // for a blocking read (that hung the copy, and quitting with it).
    void whatCannotBeReadIsPassedOverAndNamed_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a folder") << "folder";
        QTest::newRow("a FIFO") << "fifo";
        QTest::newRow("a link to a FIFO") << "link";
    }
    void whatCannotBeReadIsPassedOverAndNamed()
    {
        QFETCH(QString, kind);
        put(QStringLiteral("A.gym"), contentOf(5897, 10));
        put(QStringLiteral("C.gym"), contentOf(5897, 11));
        const QString odd = m_folder + QStringLiteral("B.gym");
        const QByteArray fifo = QFile::encodeName(m_folder + QStringLiteral("coda"));
        if (kind == QLatin1String("folder")) {
            QVERIFY(QDir(m_folder).mkdir(QStringLiteral("B.gym")));
        } else {
            QCOMPARE(::mkfifo(kind == QLatin1String("fifo") ? QFile::encodeName(odd).constData() : fifo.constData(),
                              0600), 0);
            if (kind == QLatin1String("link"))
                QVERIFY(QFile::link(QString::fromLocal8Bit(fifo), odd));
        }
        QStringList notCopied;
        auto copy = std::async(std::launch::async, [&] {
            return makeDailyBackup(m_folder, {QStringLiteral("A.gym"), QStringLiteral("B.gym"), QStringLiteral("C.gym")},
                                   kToday, m_stop, &notCopied);
        });
        if (copy.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            // Let a reader stuck on the FIFO go before failing.
            const QByteArray target = kind == QLatin1String("fifo") ? QFile::encodeName(odd) : fifo;
            ::close(::open(target.constData(), O_WRONLY | O_NONBLOCK));
            copy.wait();
            QFAIL("the copy blocked on a FIFO");
        }
        QCOMPARE(copy.get(), BackupOutcome::Made);
        QCOMPARE(notCopied, QStringList{QStringLiteral("B.gym")});
        const QString day = backupFolderFor(m_folder, kToday) + QLatin1Char('/');
        QCOMPARE(QDir(day).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
                 (QStringList{QStringLiteral("A.gym"), QStringLiteral("C.gym")}));
        QCOMPARE(readAll(day + QStringLiteral("C.gym")), contentOf(5897, 11));
    }

    // Links in the backup folder are never followed: neither rotation nor
    // the cleanup of unfinished copies reaches what they point at, be it a
    // folder elsewhere or the program folder itself.
    void nothingIsRemovedThroughALink_data()
    {
        QTest::addColumn<QString>("linkName");
        QTest::addColumn<bool>("toProgramFolder");
        QTest::newRow("old day linked elsewhere") << "2019-06-30" << false;
        QTest::newRow("unfinished copy linked elsewhere") << ".2020-01-02-XYZabc" << false;
        QTest::newRow("unfinished copy linked to the program folder") << ".2020-01-02-XYZabc" << true;
        QTest::newRow("removed day linked to the program folder") << ".2019-01-01-removed" << true;
        QTest::newRow("link inside an old day") << "2019-07-01/dentro" << false;
    }
    void nothingIsRemovedThroughALink()
    {
        QFETCH(QString, linkName);
        QFETCH(bool, toProgramFolder);
        QTemporaryDir outside;
        QStringList outsideFiles;
        for (int i = 1; i <= 6; ++i) {
            const QString name = QStringLiteral("doc%1.txt").arg(i);
            QFile file(outside.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("importante");
            outsideFiles.append(name);
        }
        put(QStringLiteral("A.gym"), contentOf(100, 12));
        put(QStringLiteral("Archivio_Iscritti.pro"), contentOf(3189, 13));
        const QStringList programFiles = QDir(m_folder).entryList(QDir::Files, QDir::Name);
        QDir backups(m_folder);
        QVERIFY(backups.mkpath(QStringLiteral("Backup")));
        QVERIFY(backups.cd(QStringLiteral("Backup")));
        // Fourteen newer days, so that anything older is due to go.
        for (int day = 1; day <= 14; ++day)
            QVERIFY(backups.mkpath(QDate(2026, 4, day).toString(QStringLiteral("yyyy-MM-dd"))));
        if (linkName.contains(QLatin1Char('/')))
            QVERIFY(backups.mkpath(linkName.section(QLatin1Char('/'), 0, 0)));
        const QString target = toProgramFolder ? m_dir->path() : outside.path();
        QVERIFY(QFile::link(target, backups.filePath(linkName)));

        QCOMPARE(backup({QStringLiteral("A.gym")}), BackupOutcome::Made);
        QCOMPARE(QDir(outside.path()).entryList(QDir::Files, QDir::Name), outsideFiles);
        QCOMPARE(QDir(m_folder).entryList(QDir::Files, QDir::Name), programFiles);
        QCOMPARE(readAll(m_folder + QStringLiteral("Archivio_Iscritti.pro")), contentOf(3189, 13));
        // Unfinished copies and old days still go: the link itself, not what it points at.
        if (linkName.startsWith(QLatin1Char('.')) || linkName.contains(QLatin1Char('/')))
            QVERIFY(!QFileInfo(backups.filePath(linkName.section(QLatin1Char('/'), 0, 0))).isSymLink());
        QVERIFY(dailyBackupMade(m_folder, kToday));
    }

    // Only a folder the backup made is a day's copy: a file or a link that
    // took today's name is not, and makes way for the copy without being
    // lost (a file is moved aside, a link removed, its target untouched).
    void onlyAFolderIsTheDaysCopy_data()
    {
        QTest::addColumn<bool>("asLink");
        QTest::newRow("a file named like today") << false;
        QTest::newRow("a link named like today") << true;
    }
    void onlyAFolderIsTheDaysCopy()
    {
        QFETCH(bool, asLink);
        put(QStringLiteral("A.gym"), contentOf(100, 14));
        QVERIFY(QDir(m_folder).mkpath(QStringLiteral("Backup")));
        const QString today = backupFolderFor(m_folder, kToday);
        QTemporaryDir outside;
        if (asLink) {
            QVERIFY(QFile::link(outside.path(), today));
        } else {
            QFile file(today);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("appunti");
        }
        QVERIFY(!dailyBackupMade(m_folder, kToday));
        QCOMPARE(backup({QStringLiteral("A.gym")}), BackupOutcome::Made);
        QVERIFY(dailyBackupMade(m_folder, kToday));
        QCOMPARE(readAll(today + QStringLiteral("/A.gym")), contentOf(100, 14));
        QVERIFY(QDir(outside.path()).isEmpty());
        if (!asLink)
            QCOMPARE(readAll(today + QStringLiteral(".non-copia")), QByteArray("appunti"));
    }

    // A clock that once ran years ahead left day folders from the future:
    // the newest fourteen by date are kept, but today's copy is never the
    // one removed.
    void todaysCopyOutlivesAClockThatRanAhead()
    {
        put(QStringLiteral("A.gym"), contentOf(100, 15));
        QDir backups(m_folder);
        QVERIFY(backups.mkpath(QStringLiteral("Backup")));
        QVERIFY(backups.cd(QStringLiteral("Backup")));
        QStringList future;
        for (int day = 1; day <= 20; ++day) {
            const QString name = QDate(2031, 1, day).toString(QStringLiteral("yyyy-MM-dd"));
            QVERIFY(backups.mkdir(name));
            future.append(name);
        }
        QCOMPARE(backup({QStringLiteral("A.gym")}), BackupOutcome::Made);
        QVERIFY(dailyBackupMade(m_folder, kToday));
        QCOMPARE(readAll(backupFolderFor(m_folder, kToday) + QStringLiteral("/A.gym")), contentOf(100, 15));
        QStringList expected = future.mid(future.size() - (kBackupDaysKept - 1));
        expected.prepend(kToday.toString(QStringLiteral("yyyy-MM-dd")));
        QCOMPARE(backups.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name), expected);
        // The next day, too, keeps its own copy.
        QCOMPARE(backup({QStringLiteral("A.gym")}, kToday.addDays(1)), BackupOutcome::Made);
        QVERIFY(dailyBackupMade(m_folder, kToday.addDays(1)));
    }
};

QTEST_GUILESS_MAIN(TestDailyBackup)
#include "tst_daily_backup.moc"
