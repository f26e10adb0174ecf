#include "storage/PasswordFile.h"
#include "storage/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {
struct Run {
    int exitCode = -1;
    QString output;
};

Run run(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(120000))
        return {-1, program + QStringLiteral(" did not finish: ") + process.errorString()};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, QString::fromUtf8(process.readAll())};
}

Run install(const QString& folder)
{
    return run(QStringLiteral(ZEFIRANO_CMAKE), {QStringLiteral("--install"), QStringLiteral(ZEFIRANO_BUILD_DIR),
                                                QStringLiteral("--prefix"), folder});
}

// What a program folder holds before the program has run.
const QStringList kFolderFiles = {
    QStringLiteral("Guida.pdf"), QStringLiteral("installa-menu.sh"), QStringLiteral("libzefirano_camera.so"),
    QStringLiteral("unins000.dll"), QStringLiteral("zefirano"), QStringLiteral("zefirano.desktop"),
    QStringLiteral("zefirano.svg"),
};

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

std::optional<QString> storedPassword(const QString& folder)
{
    setProgramFolder(folder);
    const std::optional<QString> stored = PasswordFile::readStored();
    setProgramFolder(QString());
    return stored;
}
}

// The program folder as `cmake --install` and the archive lay it out, and
// the script that puts it in the user's menu.
class TestProgramFolder : public QObject {
    Q_OBJECT

    QTemporaryDir m_temp;

    QString folderNamed(const QString& name) const { return m_temp.filePath(name); }

private Q_SLOTS:
    void installLaysOutTheWholeFolder()
    {
        const QString folder = folderNamed(QStringLiteral("Palestra Zefirano"));
        const Run installed = install(folder);
        QVERIFY2(installed.exitCode == 0, qPrintable(installed.output));
        QCOMPARE(filesIn(folder), kFolderFiles);
        QVERIFY(QFileInfo(QDir(folder).filePath(QStringLiteral("zefirano"))).isExecutable());
        QVERIFY(QFileInfo(QDir(folder).filePath(QStringLiteral("installa-menu.sh"))).isExecutable());
        QCOMPARE(storedPassword(folder), std::optional<QString>(QStringLiteral("PRIMOINGRESSOK")));
        QFile manual(QDir(folder).filePath(QStringLiteral("Guida.pdf")));
        QVERIFY(manual.open(QIODevice::ReadOnly));
        QVERIFY(manual.read(5) == "%PDF-");
    }

    void installingAgainKeepsAChangedPassword()
    {
        const QString folder = folderNamed(QStringLiteral("again"));
        QCOMPARE(install(folder).exitCode, 0);
        setProgramFolder(folder);
        QVERIFY(PasswordFile::store(QStringLiteral("palestra2026")));
        setProgramFolder(QString());
        QCOMPARE(install(folder).exitCode, 0);
        QCOMPARE(storedPassword(folder), std::optional<QString>(QStringLiteral("PALESTRA2026")));
    }

    void desktopEntryIsValid()
    {
        const QString folder = folderNamed(QStringLiteral("entry"));
        QCOMPARE(install(folder).exitCode, 0);
        const Run validated = run(QStringLiteral("desktop-file-validate"), {QDir(folder).filePath(QStringLiteral("zefirano.desktop"))});
        QVERIFY2(validated.exitCode == 0 && validated.output.isEmpty(),
                 qPrintable(QStringLiteral("desktop-file-validate (desktop-file-utils): ") + validated.output));
    }

    // The entry the script writes starts the executable of the folder it is
    // run from, whatever characters the folder's path holds.
    void menuScriptPointsAtTheFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("xdgDataHome");
        QTest::addColumn<QString>("execPath");
        QTest::newRow("blanks") << "Palestra Centro" << true << "Palestra Centro/zefirano";
        QTest::newRow("quote, dollar, percent") << "Club \"A\" $100%" << true << "Club \\\\\"A\\\\\" \\\\$100%%/zefirano";
        QTest::newRow("no XDG_DATA_HOME") << "Palestra" << false << "Palestra/zefirano";
    }
    void menuScriptPointsAtTheFolder()
    {
        QFETCH(QString, name);
        QFETCH(bool, xdgDataHome);
        QFETCH(QString, execPath);
        const QString folder = folderNamed(name);
        QCOMPARE(install(folder).exitCode, 0);
        QTemporaryDir home;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home.path());
        const QString data = xdgDataHome ? home.filePath(QStringLiteral("dati")) : home.filePath(QStringLiteral(".local/share"));
        if (xdgDataHome)
            environment.insert(QStringLiteral("XDG_DATA_HOME"), data);
        else
            environment.remove(QStringLiteral("XDG_DATA_HOME"));
        const Run script = run(QStringLiteral("/bin/sh"), {QDir(folder).filePath(QStringLiteral("installa-menu.sh"))}, environment);
        QVERIFY2(script.exitCode == 0, qPrintable(script.output));

        const QString entry = QDir(data).filePath(QStringLiteral("applications/zefirano.desktop"));
        const Run validated = run(QStringLiteral("desktop-file-validate"), {entry});
        QVERIFY2(validated.exitCode == 0 && validated.output.isEmpty(), qPrintable(validated.output));
        QFile file(entry);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        const QString expectedExec = QStringLiteral("Exec=\"") + QDir(m_temp.path()).canonicalPath() + QLatin1Char('/') + execPath + QLatin1Char('"');
        QVERIFY2(lines.contains(expectedExec), qPrintable(lines.join(QLatin1Char('\n'))));
        QVERIFY(lines.contains(QStringLiteral("Icon=zefirano")));
        QVERIFY(QFile::exists(QDir(data).filePath(QStringLiteral("icons/hicolor/scalable/apps/zefirano.svg"))));
    }

    void archiveHoldsTheFolder()
    {
        const QString packages = folderNamed(QStringLiteral("archivio"));
        const Run packed = run(QStringLiteral(ZEFIRANO_CPACK), {QStringLiteral("--config"),
                                                                QStringLiteral(ZEFIRANO_BUILD_DIR "/CPackConfig.cmake"),
                                                                QStringLiteral("-B"), packages});
        QVERIFY2(packed.exitCode == 0, qPrintable(packed.output));
        const QStringList archives = QDir(packages).entryList({QStringLiteral("Zefirano-*.tar.gz")}, QDir::Files);
        QCOMPARE(archives.size(), 1);
        const Run listed = run(QStringLiteral("tar"), {QStringLiteral("-tzf"), QDir(packages).filePath(archives.first())});
        QCOMPARE(listed.exitCode, 0);
        QStringList entries = listed.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        entries.sort();
        QStringList expected{QStringLiteral("Zefirano/")};
        for (const QString& file : kFolderFiles)
            expected.append(QStringLiteral("Zefirano/") + file);
        expected.sort();
        QCOMPARE(entries, expected);
    }
};

QTEST_GUILESS_MAIN(TestProgramFolder)
#include "tst_program_folder.moc"
