/*
 * Checks that programFolderWritable() reports a folder as writable only when it exists and can be
 * written, and that a passing check leaves no entry behind. Each test points the program folder at
 * a path inside one shared temporary folder, and cleanup clears that setting after every test.
 */
#include "storage/ProgramFolder.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// The check that tells the login whether the program folder can be written.
class TestProgramFolderWritable : public QObject {
    Q_OBJECT

    QTemporaryDir m_temp;

private Q_SLOTS:
    void cleanup() { setProgramFolder(QString()); }

    void aWritableFolderIsWritableAndKeepsNothing()
    {
        setProgramFolder(m_temp.path());
        QVERIFY(programFolderWritable());
        // Hidden entries are listed too, so any leftover, even a dot-file, fails the test.
        QCOMPARE(QDir(m_temp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }

    void aFolderThatIsGoneIsNotWritable()
    {
        // This subfolder is never created, so the setting names a folder that does not exist.
        setProgramFolder(m_temp.filePath(QStringLiteral("spostata")));
        QVERIFY(!programFolderWritable());
    }

    void aFolderWithoutWritePermissionIsNotWritable()
    {
        if (::geteuid() == 0)
            QSKIP("root writes through the folder's permissions");
        const QString folder = m_temp.filePath(QStringLiteral("sola lettura"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        setProgramFolder(folder);
        const bool writable = programFolderWritable();
        // Write permission is restored before the verdict, because a failing QVERIFY returns at
        // once and would skip this line.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!writable);
    }
};

QTEST_GUILESS_MAIN(TestProgramFolderWritable)
#include "tst_program_folder_writable.moc"
