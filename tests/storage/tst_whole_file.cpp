/*
 * Tests writeWholeFile, which puts either a byte array or what a writer callback produces at a
 * path, returning false with an optional error text when it fails. Each test works in a fresh
 * temporary directory and checks both the target's content and that nothing besides the target is
 * left in the folder. Failures are forced either by a callback that returns false or, on Unix, by
 * a per-process file size limit. The last test seeds the folder with leftover "<name>.XXXXXX"
 * files to check which of them a later successful write removes.
 */
#include "storage/WholeFile.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

namespace {
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so its content comparisons fail rather than
    // abort the test.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

#ifdef Q_OS_UNIX
// Lets no file of this process grow past `limit` bytes while it lives: a
// write past it fails as on a full disk, instead of stopping the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t limit)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_savedSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit reduced = m_saved;
        reduced.rlim_cur = limit;
        // Stays false when the system refuses the lower limit; the caller then skips instead of
        // testing nothing.
        m_active = setrlimit(RLIMIT_FSIZE, &reduced) == 0;
    }
    ~FileSizeLimit()
    {
        // Puts back the limit and the SIGXFSZ handler taken in the constructor, so later tests
        // write without a cap.
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_savedSignal);
    }
    bool active() const { return m_active; }

private:
    rlimit m_saved{};
    void (*m_savedSignal)(int);
    bool m_active = false;
};
#endif
}

class TestWholeFile : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    QString target() const { return dir->filePath(QStringLiteral("Archivio_Iscritti.xls")); }
    // Hidden entries are listed too, so a leftover temporary with a leading dot would still break
    // the folder comparisons.
    QStringList folderEntries() const { return QDir(dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden); }

    void putOldFile()
    {
        QFile old(target());
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("earlier export");
    }

private Q_SLOTS:
    // Runs before each test function; replacing the pointer deletes the previous directory and its
    // content.
    void init() { dir = std::make_unique<QTemporaryDir>(); }

    void writesANewFileAndReplacesAnOldOne()
    {
        QString error;
        QVERIFY(writeWholeFile(target(), QByteArray("first"), &error));
        QCOMPARE(contentOf(target()), QByteArray("first"));
        QVERIFY(writeWholeFile(target(), QByteArray("the second, longer"), &error));
        QCOMPARE(contentOf(target()), QByteArray("the second, longer"));
        // An empty array still replaces the file, leaving it at size 0.
        QVERIFY(writeWholeFile(target(), QByteArray(), &error));
        QCOMPARE(QFileInfo(target()).size(), 0);
        // Only the target remains: no temporary from any of the three writes was left beside it.
        QCOMPARE(folderEntries(), QStringList{QStringLiteral("Archivio_Iscritti.xls")});
    }

    void contentWrittenInPieces()
    {
        QString error;
        QVERIFY(writeWholeFile(
            target(),
            [](QIODevice& out) {
                // A thousand 10-byte pieces give 10000 bytes; a short write ends the callback with
                // false.
                for (int i = 0; i < 1000; ++i) {
                    if (out.write("0123456789") != 10)
                        return false;
                }
                return true;
            },
            &error));
        QCOMPARE(contentOf(target()), QByteArray("0123456789").repeated(1000));
    }

    void aFailureLeavesTheOldFileWhole_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("the content cannot be written") << "content";
        QTest::newRow("the last flush fails") << "flush";
        QTest::newRow("a large write fails") << "write";
    }
    void aFailureLeavesTheOldFileWhole()
    {
        QFETCH(QString, failure);
        putOldFile();
        QString error;
        bool written = true;
        if (failure == QLatin1String("content")) {
            written = writeWholeFile(
                target(),
                [](QIODevice& out) {
                    out.write("half of the new ");
                    // Part of the new content was already handed to the device, yet the old file
                    // must survive intact.
                    return false;
                },
                &error);
        } else {
#ifdef Q_OS_UNIX
            // Less than the device's write buffer stays in it until the
            // flush; more goes to the file at once.
            const QByteArray content(failure == QLatin1String("flush") ? 8000 : 200000, 'x');
            // Both sizes exceed 1000 bytes, so the write must fail either at the final flush
            // (8000) or mid-write (200000); the limit ends with this block, before the old file is
            // read back.
            FileSizeLimit limit(1000);
            if (!limit.active())
                QSKIP("the file size limit cannot be set here");
            written = writeWholeFile(target(), content, &error);
#else
            QSKIP("needs a file size limit");
#endif
        }
        QVERIFY(!written);
        QVERIFY(!error.isEmpty());
        QCOMPARE(contentOf(target()), QByteArray("earlier export"));
        QCOMPARE(folderEntries(), QStringList{QStringLiteral("Archivio_Iscritti.xls")});
    }

    void aTargetThatCannotBeReplacedFails()
    {
        // A directory in the target's place cannot be replaced by a file, so the write must fail
        // and leave it.
        QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("Archivio_Iscritti.xls")));
        QString error;
        QVERIFY(!writeWholeFile(target(), QByteArray("new"), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(QFileInfo(target()).isDir());
        QCOMPARE(folderEntries(), QStringList{QStringLiteral("Archivio_Iscritti.xls")});
        // The error is optional.
        QVERIFY(!writeWholeFile(target(), QByteArray("new"), nullptr));
    }

    // What killed writes left beside the file (their temporary files,
    // "<name>.XXXXXX", where the system cannot make unnamed ones) goes with
    // the next write that succeeds; a temporary file of a write still under
    // way, other files and links' targets stay.
    void theNextWriteRemovesStaleTemporaries()
    {
        const QString name = QStringLiteral("unins000.dll");
        const QString path = dir->filePath(name);
        QTemporaryDir outside;
        const QString outsideFile = outside.filePath(QStringLiteral("altro.txt"));
        {
            QFile file(outsideFile);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("altro");
        }
        // An hour back makes these entries stale; the one given the current time counts as a write
        // still under way.
        const QDateTime anHourAgo = QDateTime::currentDateTime().addSecs(-3600);
        const auto put = [&](const QString& entry, bool old) {
            QFile file(dir->filePath(entry));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("resto");
            file.flush();
            if (old)
                QVERIFY(file.setFileTime(anHourAgo, QFileDevice::FileModificationTime));
        };
        put(name + QStringLiteral(".Ab3xYz"), true);
        put(name + QStringLiteral(".q9W2e1"), true);
        put(name + QStringLiteral(".NuOvO1"), false);   // a write under way
        // Seven characters after the dot, not six, so it must survive.
        put(name + QStringLiteral(".lungo12"), true);   // not the shape of one
        // Same suffix shape but another file's prefix, so it stays.
        put(QStringLiteral("Archivio_Iscritti.pro.Ab3xYz"), true);  // another file's
        const QString link = dir->filePath(name + QStringLiteral(".LiNk00"));
        QVERIFY(QFile::link(outsideFile, link));

        QVERIFY(writeWholeFile(path, QByteArray("[Accesso]\r\nValore=1\r\n"), nullptr));
        QStringList expected = {name, name + QStringLiteral(".NuOvO1"), name + QStringLiteral(".lungo12"),
                                QStringLiteral("Archivio_Iscritti.pro.Ab3xYz")};
        // The link is as old as its target says; when it counts as stale, the
        // link goes and its target stays.
        if (QFileInfo::exists(link) || QFileInfo(link).isSymLink())
            expected.append(name + QStringLiteral(".LiNk00"));
        expected.sort();
        QStringList left = folderEntries();
        left.sort();
        QCOMPARE(left, expected);
        // Whatever happened to the link, the file it points at keeps its content.
        QCOMPARE(contentOf(outsideFile), QByteArray("altro"));
        QCOMPARE(contentOf(path), QByteArray("[Accesso]\r\nValore=1\r\n"));
    }
};

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestWholeFile)
#include "tst_whole_file.moc"
