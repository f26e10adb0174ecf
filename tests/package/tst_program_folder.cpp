/*
 * Installs the build with cmake --install into folders under one temporary directory and checks
 * what lands there. The checks cover the exact top-level listing, the executable bits, the stored
 * password and the PDF manual, plus the desktop entry, metainfo and icons as judged by
 * desktop-file-validate, appstreamcli and QImage. Then it runs installa-menu.sh against a
 * temporary home, checks the Exec line it writes, and launches that entry with gio. It also checks
 * that --rimuovi removes only the script's own files. Last, it packs the build with cpack and
 * compares the archive's listing with the same folder contents.
 */
#include "storage/PasswordFile.h"
#include "storage/ProgramFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// exitCode stays -1 after a timeout or an abnormal exit, so a check for 0 fails in those cases.
struct Run {
    int exitCode = -1;
    QString output;
};

Run run(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    // Standard error is merged into output, so a failing tool's messages show up in the failure
    // text.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // Two minutes, for slow installs or packaging; on a timeout, output holds the reason.
    if (!process.waitForFinished(120000))
        return {-1, program + QStringLiteral(" did not finish: ") + process.errorString()};
    // A crash maps to -1, so it can never pass as exit code 0.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, QString::fromUtf8(process.readAll())};
}

Run install(const QString& folder)
{
    // --prefix sends the install into the given folder instead of the prefix the build was
    // configured with.
    return run(QStringLiteral(ZEFIRANO_CMAKE), {QStringLiteral("--install"), QStringLiteral(ZEFIRANO_BUILD_DIR), QStringLiteral("--prefix"), folder});
}

// What a program folder holds before the program has run.
const QStringList kFolderFiles = {
    QStringLiteral("Guida.pdf"),
    QStringLiteral("icons"),
    QStringLiteral("installa-menu.sh"),
    QStringLiteral("it.zefirano.zefirano.metainfo.xml"),
    QStringLiteral("libzefirano_camera.so"),
    QStringLiteral("unins000.dll"),
    QStringLiteral("zefirano"),
    QStringLiteral("zefirano.1"),
    QStringLiteral("zefirano.desktop"),
    QStringLiteral("zefirano.svg"),
};

// The icon sizes a desktop's icon theme looks for.
const QList<int> kIconSizes = {16, 32, 48, 64, 128, 256};

QString iconPath(int size)
{
    // Both %1 take the one argument, so 48 gives icons/hicolor/48x48/apps/zefirano.png.
    return QStringLiteral("icons/hicolor/%1x%1/apps/zefirano.png").arg(size);
}

// The files installa-menu.sh puts in the user's data folder.
QStringList menuFiles()
{
    QStringList files = {QStringLiteral("applications/zefirano.desktop"),
                         QStringLiteral("icons/hicolor/scalable/apps/zefirano.svg"),
                         QStringLiteral("metainfo/it.zefirano.zefirano.metainfo.xml"),
                         QStringLiteral("man/man1/zefirano.1")};
    // Four fixed files plus six sized icons make ten; with the launcher script added, that becomes
    // the eleven the removal message counts.
    for (int size : kIconSizes)
        files.append(iconPath(size));
    return files;
}

// Every file below `folder`, relative to it, sorted.
QStringList filesBelow(const QString& folder)
{
    QStringList files;
    // Hidden and system files are included, so no stray file escapes the comparison. Only files
    // are listed, so emptied directories do not show.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(folder).relativeFilePath(it.next()));
    // Sorted, so the list compares equal to a sorted expectation whatever order the traversal
    // took.
    files.sort();
    return files;
}

// A user's environment whose data folder is inside `home`.
QProcessEnvironment userEnvironment(const QString& home, const QString& dataHome)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    // An empty dataHome removes XDG_DATA_HOME, leaving the script to fall back on a folder under
    // HOME.
    if (dataHome.isEmpty())
        environment.remove(QStringLiteral("XDG_DATA_HOME"));
    else
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    return environment;
}

QStringList filesIn(const QString& folder)
{
    // Top-level names only, directories included, sorted by name; kFolderFiles is written in that
    // same order.
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

std::optional<QString> storedPassword(const QString& folder)
{
    // setProgramFolder sets global state that PasswordFile reads, so it is cleared right after the
    // read to leave nothing set for the next test.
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

    // Every folder sits inside m_temp, which is deleted along with the test object.
    QString folderNamed(const QString& name) const { return m_temp.filePath(name); }

private Q_SLOTS:
    void installLaysOutTheWholeFolder()
    {
        // The name holds a blank, to check that the install copes with a space in the prefix.
        const QString folder = folderNamed(QStringLiteral("Palestra Zefirano"));
        const Run installed = install(folder);
        QVERIFY2(installed.exitCode == 0, qPrintable(installed.output));
        // The exact listing: nothing missing and nothing extra before the program first runs.
        QCOMPARE(filesIn(folder), kFolderFiles);
        QVERIFY(QFileInfo(QDir(folder).filePath(QStringLiteral("zefirano"))).isExecutable());
        QVERIFY(QFileInfo(QDir(folder).filePath(QStringLiteral("installa-menu.sh"))).isExecutable());
        // A fresh install must leave a password that PasswordFile can read back.
        QCOMPARE(storedPassword(folder), std::optional<QString>(QStringLiteral("PRIMOINGRESSOK")));
        QFile manual(QDir(folder).filePath(QStringLiteral("Guida.pdf")));
        QVERIFY(manual.open(QIODevice::ReadOnly));
        // The first five bytes must be the PDF signature, not an empty or wrong file.
        QVERIFY(manual.read(5) == "%PDF-");
    }

    void installingAgainKeepsAChangedPassword()
    {
        const QString folder = folderNamed(QStringLiteral("again"));
        QCOMPARE(install(folder).exitCode, 0);
        // The password is changed between two installs into the same folder.
        setProgramFolder(folder);
        QVERIFY(PasswordFile::store(QStringLiteral("palestra2026")));
        setProgramFolder(QString());
        QCOMPARE(install(folder).exitCode, 0);
        // The second install must keep the changed password, which reads back in capitals.
        QCOMPARE(storedPassword(folder), std::optional<QString>(QStringLiteral("PALESTRA2026")));
    }

    void desktopEntryIsValid()
    {
        const QString folder = folderNamed(QStringLiteral("entry"));
        QCOMPARE(install(folder).exitCode, 0);
        const Run validated = run(QStringLiteral("desktop-file-validate"), {QDir(folder).filePath(QStringLiteral("zefirano.desktop"))});
        // Both a zero exit code and empty output are required, so any message the validator prints
        // fails the test.
        QVERIFY2(validated.exitCode == 0 && validated.output.isEmpty(),
                 qPrintable(QStringLiteral("desktop-file-validate (desktop-file-utils): ") + validated.output));
    }

    // The description for software centres validates; the icon is there at
    // every size, each a square of that many pixels.
    void desktopMetadataIsComplete()
    {
        const QString folder = folderNamed(QStringLiteral("metadata"));
        QCOMPARE(install(folder).exitCode, 0);
        // --no-net keeps validation offline, and --pedantic makes it report even minor issues.
        const Run validated = run(QStringLiteral("appstreamcli"),
                                  {QStringLiteral("validate"), QStringLiteral("--no-net"), QStringLiteral("--pedantic"),
                                   QDir(folder).filePath(QStringLiteral("it.zefirano.zefirano.metainfo.xml"))});
        // The output must end with the tool's success sentence.
        QVERIFY2(validated.exitCode == 0 && validated.output.trimmed().endsWith(QLatin1String("Validation was successful.")),
                 qPrintable(QStringLiteral("appstreamcli (appstream): ") + validated.output));
        for (int size : kIconSizes) {
            const QImage icon(QDir(folder).filePath(iconPath(size)));
            // Each icon must be square at its size; for example, the 48 icon must load as 48 by
            // 48.
            QVERIFY2(icon.size() == QSize(size, size), qPrintable(iconPath(size)));
            QVERIFY(icon.hasAlphaChannel());
            // Drawn, not blank: the icon's blue square reaches its middle.
            QCOMPARE(QColor(icon.pixel(size / 4, size / 2)).name(), QStringLiteral("#4682b4"));
        }
    }

    // The entry the script writes starts the executable of the folder it is
    // run from, whatever characters the folder's path holds: a path that
    // Exec cannot carry (a %, which GLib refuses) goes through a launcher
    // script beside the entry. Launched as a desktop launches it (`gio
    // launch`), with a stand-in for the program that notes how it was started.
    void menuScriptPointsAtTheFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("xdgDataHome");
        QTest::addColumn<QString>("execPath");
        // execPath is the path relative to the temporary root, as it must appear inside Exec's
        // double quotes.
        QTest::newRow("blanks") << "Palestra Centro" << true << "Palestra Centro/zefirano";
        // The file should hold Club \\"A\\" \\$100. A quote or dollar inside a quoted Exec
        // argument is escaped with a backslash, and the string-value escaping then doubles that
        // backslash.
        QTest::newRow("quote, dollar") << "Club \"A\" $100" << true << "Club \\\\\"A\\\\\" \\\\$100/zefirano";
        QTest::newRow("no XDG_DATA_HOME") << "Palestra" << false << "Palestra/zefirano";
        // "<launcher>" marks rows with a % in the path, where Exec must name zefirano-avvia.sh in
        // the data folder instead.
        QTest::newRow("percent") << "Sconto 100%" << true << "<launcher>";
        // Every awkward character at once and no XDG_DATA_HOME; this still goes through the
        // launcher.
        QTest::newRow("percent, apostrophe, quote, dollar") << "L'Aquila \"A\" $5 %d%%" << false << "<launcher>";
    }
    void menuScriptPointsAtTheFolder()
    {
        QFETCH(QString, name);
        QFETCH(bool, xdgDataHome);
        QFETCH(QString, execPath);
        const QString folder = folderNamed(name);
        QCOMPARE(install(folder).exitCode, 0);
        QTemporaryDir home;
        // The data folder is XDG_DATA_HOME when the row sets it, otherwise HOME/.local/share.
        const QString data = xdgDataHome ? home.filePath(QStringLiteral("dati")) : home.filePath(QStringLiteral(".local/share"));
        const QProcessEnvironment environment = userEnvironment(home.path(), xdgDataHome ? data : QString());
        // Run through /bin/sh, so the script's own executable bit plays no part.
        const Run script = run(QStringLiteral("/bin/sh"), {QDir(folder).filePath(QStringLiteral("installa-menu.sh"))}, environment);
        QVERIFY2(script.exitCode == 0, qPrintable(script.output));

        const QString entry = QDir(data).filePath(QStringLiteral("applications/zefirano.desktop"));
        const Run validated = run(QStringLiteral("desktop-file-validate"), {entry});
        QVERIFY2(validated.exitCode == 0 && validated.output.isEmpty(), qPrintable(validated.output));
        QFile file(entry);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        const QString launcher = QDir(data).filePath(QStringLiteral("applications/zefirano-avvia.sh"));
        // The expected path is built from the canonical temporary root, so a temporary directory
        // reached through a symlink still matches.
        const QString execTarget = execPath == QLatin1String("<launcher>")
            ? launcher
            : QDir(m_temp.path()).canonicalPath() + QLatin1Char('/') + execPath;
        // The whole line must match, so Exec holds just the quoted path, with no arguments or
        // field codes.
        const QString expectedExec = QStringLiteral("Exec=\"") + execTarget + QLatin1Char('"');
        QVERIFY2(lines.contains(expectedExec), qPrintable(lines.join(QLatin1Char('\n'))));
        // The launcher must exist in the percent rows and nowhere else.
        QCOMPARE(QFile::exists(launcher), execPath == QLatin1String("<launcher>"));
        QVERIFY(lines.contains(QStringLiteral("Icon=zefirano")));
        // Icon= names a theme icon rather than a path, so the svg must be in the user's hicolor
        // theme.
        QVERIFY(QFile::exists(QDir(data).filePath(QStringLiteral("icons/hicolor/scalable/apps/zefirano.svg"))));

        // The stand-in writes the path it was started as, and its arguments.
        const QString marker = home.filePath(QStringLiteral("avviato"));
        QFile standIn(QDir(folder).filePath(QStringLiteral("zefirano")));
        // The installed executable is swapped for a small shell script, so launching it needs no
        // display.
        QVERIFY(standIn.remove());
        QVERIFY(standIn.open(QIODevice::WriteOnly));
        // The script writes $0 and its argument count to a .tmp file, then moves it onto the
        // marker, so the wait below never sees a half-written marker.
        standIn.write("#!/bin/sh\necho \"$0|$#\" > \"$ZEFIRANO_MARKER.tmp\" && mv \"$ZEFIRANO_MARKER.tmp\" \"$ZEFIRANO_MARKER\"\n");
        standIn.close();
        // The execute bit is added to the new file's permissions, since a freshly written file
        // does not have it.
        QVERIFY(standIn.setPermissions(standIn.permissions() | QFile::ExeOwner));
        QProcessEnvironment launching = environment;
        launching.insert(QStringLiteral("ZEFIRANO_MARKER"), marker);
        // gio launch starts the entry as a desktop would; the marker may appear only after it
        // returns, so the test polls for it.
        const Run launched = run(QStringLiteral("gio"), {QStringLiteral("launch"), entry}, launching);
        QVERIFY2(launched.exitCode == 0, qPrintable(QStringLiteral("gio launch (libglib2.0-bin): ") + launched.output));
        // Polls for up to ten seconds.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 10000);
        QFile started(marker);
        QVERIFY(started.open(QIODevice::ReadOnly));
        // Whether Exec is direct or goes through the launcher, the executable must run by its full
        // path with zero arguments. For "Sconto 100%" that ends in Sconto 100%/zefirano|0.
        QCOMPARE(QString::fromUtf8(started.readAll()).trimmed(),
                 QDir(m_temp.path()).canonicalPath() + QLatin1Char('/') + name + QStringLiteral("/zefirano|0"));
    }

    // --rimuovi takes away the files the script put in the user's data
    // folder, and those alone.
    void menuScriptRemovesWhatItInstalled()
    {
        // The % in the name makes the script go through the launcher, which is why the launcher is
        // among the expected files.
        const QString folder = folderNamed(QStringLiteral("rimuovi 50%"));
        QCOMPARE(install(folder).exitCode, 0);
        QTemporaryDir home;
        const QString data = home.filePath(QStringLiteral(".local/share"));
        // Another application's files, placed in the same data folder beforehand, which the script
        // must leave alone.
        const QStringList othersFiles = {QStringLiteral("applications/altro.desktop"),
                                         QStringLiteral("icons/hicolor/48x48/apps/altro.png")};
        for (const QString& other : othersFiles) {
            QVERIFY(QDir().mkpath(QFileInfo(QDir(data).filePath(other)).path()));
            QFile file(QDir(data).filePath(other));
            // Opening for writing creates each file empty.
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // No XDG_DATA_HOME, so the script works under HOME/.local/share.
        const QProcessEnvironment environment = userEnvironment(home.path(), QString());
        const QString script = QDir(folder).filePath(QStringLiteral("installa-menu.sh"));

        const Run installed = run(QStringLiteral("/bin/sh"), {script}, environment);
        QVERIFY2(installed.exitCode == 0, qPrintable(installed.output));
        QStringList expected = menuFiles() + othersFiles;
        expected.append(QStringLiteral("applications/zefirano-avvia.sh"));
        expected.sort();
        // After the install the data folder holds exactly the ten menu files, the launcher and the
        // two other files.
        QCOMPARE(filesBelow(data), expected);
        // Equal sizes for the 256 icon show it was copied whole.
        QCOMPARE(QFile(QDir(data).filePath(iconPath(256))).size(), QFile(QDir(folder).filePath(iconPath(256))).size());

        const Run removed = run(QStringLiteral("/bin/sh"), {script, QStringLiteral("--rimuovi")}, environment);
        QVERIFY2(removed.exitCode == 0, qPrintable(removed.output));
        // Ten menu files plus the launcher give the eleven the message reports.
        QVERIFY2(removed.output.contains(QStringLiteral("Zefirano è stato tolto dal menu delle applicazioni (11 file rimossi).")),
                 qPrintable(removed.output));
        QStringList left;
        for (const QString& other : othersFiles)
            left.append(QStringLiteral(".local/share/") + other);
        left.sort();
        // Only the two other files may remain anywhere under home.
        QCOMPARE(filesBelow(home.path()), left);
        // filesBelow lists only files, so the emptied folders are checked here: man and
        // hicolor/scalable, which only the script filled, must be gone.
        QVERIFY(!QFileInfo::exists(QDir(data).filePath(QStringLiteral("man"))));
        QVERIFY(!QFileInfo::exists(QDir(data).filePath(QStringLiteral("icons/hicolor/scalable"))));

        // A second removal still succeeds and reports that there is nothing to remove.
        const Run again = run(QStringLiteral("/bin/sh"), {script, QStringLiteral("--rimuovi")}, environment);
        QCOMPARE(again.exitCode, 0);
        QVERIFY2(again.output.contains(QStringLiteral("nulla da rimuovere")), qPrintable(again.output));
    }

    // --help says both uses; anything else is refused with them, and
    // nothing is installed.
    void menuScriptArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << 0;
        QTest::newRow("unknown") << QStringList{QStringLiteral("--togli")} << 2;
        // A valid option given twice is refused too.
        QTest::newRow("two") << QStringList{QStringLiteral("--rimuovi"), QStringLiteral("--rimuovi")} << 2;
    }
    void menuScriptArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        const QString folder = folderNamed(QStringLiteral("argomenti"));
        QCOMPARE(install(folder).exitCode, 0);
        QTemporaryDir home;
        QProcess script;
        script.setProcessEnvironment(userEnvironment(home.path(), QString()));
        // This QProcess keeps the two streams apart, so the usage is read from standard output on
        // success and from standard error on refusal.
        script.start(QStringLiteral("/bin/sh"), QStringList{QDir(folder).filePath(QStringLiteral("installa-menu.sh"))} + arguments);
        QVERIFY(script.waitForFinished(60000));
        QCOMPARE(script.exitCode(), exitCode);
        const QString usage = QString::fromUtf8(exitCode == 0 ? script.readAllStandardOutput() : script.readAllStandardError());
        QVERIFY2(usage.contains(QLatin1String("Uso: installa-menu.sh [--rimuovi | --help]")) && usage.contains(QLatin1String("--rimuovi ")),
                 qPrintable(usage));
        // Neither --help nor a refused call may write anything under home.
        QCOMPARE(filesBelow(home.path()), QStringList());
    }

    void archiveHoldsTheFolder()
    {
        const QString packages = folderNamed(QStringLiteral("archivio"));
        // cpack reads the build's configuration and writes its packages into the folder given by
        // -B.
        const Run packed = run(QStringLiteral(ZEFIRANO_CPACK), {QStringLiteral("--config"), QStringLiteral(ZEFIRANO_BUILD_DIR "/CPackConfig.cmake"), QStringLiteral("-B"), packages});
        QVERIFY2(packed.exitCode == 0, qPrintable(packed.output));
        const QStringList archives = QDir(packages).entryList({QStringLiteral("Zefirano-*.tar.gz")}, QDir::Files);
        // Exactly one archive matching the pattern must be produced.
        QCOMPARE(archives.size(), 1);
        const Run listed = run(QStringLiteral("tar"), {QStringLiteral("-tzf"), QDir(packages).filePath(archives.first())});
        QCOMPARE(listed.exitCode, 0);
        // tar -t lists directories with a trailing slash, so the expected directory entries get
        // one too.
        QStringList entries = listed.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        entries.sort();
        QStringList expected{QStringLiteral("Zefirano/")};
        for (const QString& file : kFolderFiles)
            expected.append(QStringLiteral("Zefirano/") + file + (file == QLatin1String("icons") ? QStringLiteral("/") : QString()));
        expected.append(QStringLiteral("Zefirano/icons/hicolor/"));
        for (int size : kIconSizes) {
            const QString sized = QStringLiteral("Zefirano/icons/hicolor/%1x%1/").arg(size);
            // For each size: the size folder, its apps folder and the png; for 16 that is
            // Zefirano/icons/hicolor/16x16/, then .../16x16/apps/, then
            // .../16x16/apps/zefirano.png.
            expected += {sized, sized + QStringLiteral("apps/"), QStringLiteral("Zefirano/") + iconPath(size)};
        }
        expected.sort();
        // The archive must hold exactly the installed folder, under a single top-level Zefirano
        // folder.
        QCOMPARE(entries, expected);
    }
};

// Only a core application is built, so these tests run without a display.
QTEST_GUILESS_MAIN(TestProgramFolder)
#include "tst_program_folder.moc"
