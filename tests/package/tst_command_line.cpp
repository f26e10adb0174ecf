/*
 * Checks the program's command-line handling in three ways. It runs the built executable with
 * every display variable removed and compares its exit code, standard output and standard error.
 * It calls displayReachable with an argument list and an environment built from NAME=value
 * strings. It calls answerCommandLine with a display set, to see that Qt's own options get no
 * answer. Each data function feeds rows to the slot of the same name through QTest columns, and
 * QTest runs that slot once per row.
 */
#include "app/CommandLine.h"

#include <QProcess>
#include <QtTest>

namespace {
// The environment of a machine with no display at all: a service, an ssh
// session, a cron job.
QProcessEnvironment withoutDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM and XDG_SESSION_TYPE go as well, so that no platform choice or session type
    // from the runner's own desktop carries over into the child.
    for (const QString& name : {QStringLiteral("DISPLAY"), QStringLiteral("WAYLAND_DISPLAY"),
                                QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("XDG_SESSION_TYPE")})
        environment.remove(name);
    return environment;
}

QProcessEnvironment environmentOf(const QStringList& variables)
{
    // Starts empty rather than from the system environment, so displayReachable sees only the
    // variables a row names.
    QProcessEnvironment environment;
    for (const QString& variable : variables)
        environment.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    return environment;
}

// Only this first line of the usage is compared exactly; the rest is checked just for naming
// --help and --version.
const QString kUsageStart = QStringLiteral("Uso: zefirano [opzione]\n");
// Expected on standard error for the no-display rows, and compared whole there.
const QString kNoDisplay = QStringLiteral(
    "Zefirano non trova uno schermo su cui aprire le sue finestre (DISPLAY e WAYLAND_DISPLAY non sono "
    "impostate): va avviato dal desktop di una sessione grafica.\n");
}

// What the program answers on its command line, decided before it builds
// its application object, so that none of it needs a display.
class TestCommandLine : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The executable itself, where Qt would abort for want of a display.
    void answersWithoutADisplay_data()
    {
        // The column order must match the order of the << values in every newRow below.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("standardOutput");
        QTest::addColumn<QString>("standardErrorStart");
        // ZEFIRANO_VERSION is pasted in as a string literal, so the expected version line is fixed
        // at compile time.
        const QString version = QStringLiteral("Zefirano " ZEFIRANO_VERSION "\n");
        // "usage" is a marker, not literal output: for it the slot checks the usage prefix and the
        // option names instead of the full text.
        QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << 0 << QStringLiteral("usage") << QString();
        QTest::newRow("-h") << QStringList{QStringLiteral("-h")} << 0 << QStringLiteral("usage") << QString();
        QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << 0 << version << QString();
        QTest::newRow("-v") << QStringList{QStringLiteral("-v")} << 0 << version << QString();
        // The row expects -style to take fusion as its value, so that --help still prints the
        // usage with exit code 0.
        QTest::newRow("help after a Qt option")
            << QStringList{QStringLiteral("-style"), QStringLiteral("fusion"), QStringLiteral("--help")} << 0
            << QStringLiteral("usage") << QString();
        // A refused option gives exit code 2, then the message, a blank line and the start of the
        // usage, all on standard error.
        QTest::newRow("unknown option") << QStringList{QStringLiteral("--sconosciuta")} << 2 << QString()
                                        << QStringLiteral("zefirano: opzione non riconosciuta: --sconosciuta\n\n")
                + kUsageStart;
        // A bare file name is refused in the same way as an unknown option.
        QTest::newRow("a file name") << QStringList{QStringLiteral("Archivio_Iscritti.pro")} << 2 << QString()
                                     << QStringLiteral("zefirano: opzione non riconosciuta: Archivio_Iscritti.pro\n\n")
                + kUsageStart;
        // With no arguments the program must fail with exit code 1 and the no-display message.
        QTest::newRow("no display") << QStringList{} << 1 << QString() << kNoDisplay;
        // Asking for xcb explicitly does not get past the check.
        QTest::newRow("xcb asked, no display") << QStringList{QStringLiteral("-platform"), QStringLiteral("xcb")} << 1
                                               << QString() << kNoDisplay;
    }
    void answersWithoutADisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, standardOutput);
        QFETCH(QString, standardErrorStart);
        QProcess program;
        program.setProcessEnvironment(withoutDisplay());
        // ZEFIRANO_PROGRAM is a string macro naming the executable to run.
        program.start(QStringLiteral(ZEFIRANO_PROGRAM), arguments);
        // A one-minute limit, so a hang fails the row instead of blocking the run.
        QVERIFY(program.waitForFinished(60000));
        const QString output = QString::fromUtf8(program.readAllStandardOutput());
        const QString error = QString::fromUtf8(program.readAllStandardError());
        // NormalExit rules out a crash or an abort.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        // On a wrong code, both streams are printed to show what the program said.
        QVERIFY2(program.exitCode() == exitCode, qPrintable(output + error));
        if (standardOutput == QLatin1String("usage")) {
            QVERIFY2(output.startsWith(kUsageStart), qPrintable(output));
            QVERIFY(output.contains(QLatin1String("--help")) && output.contains(QLatin1String("--version")));
        } else {
            QCOMPARE(output, standardOutput);
        }
        // An empty expectation means standard error must be empty, not just unchecked.
        if (standardErrorStart.isEmpty())
            QCOMPARE(error, QString());
        else
            QVERIFY2(error.startsWith(standardErrorStart), qPrintable(error));
        // For exit code 1 the prefix check above becomes an exact match, so nothing may follow the
        // no-display message.
        if (exitCode == 1)
            QCOMPARE(error, standardErrorStart);
    }

    // Which platform Qt would take, and whether it reaches a display.
    void displayReachable_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<bool>("reachable");
        // In an empty environment no platform or display is set, so nothing is reachable.
        QTest::newRow("nothing set") << QStringList{} << QStringList{} << false;
        QTest::newRow("X11") << QStringList{} << QStringList{QStringLiteral("DISPLAY=:0")} << true;
        // A DISPLAY that is set but empty counts as unset.
        QTest::newRow("empty DISPLAY") << QStringList{} << QStringList{QStringLiteral("DISPLAY=")} << false;
        QTest::newRow("Wayland") << QStringList{} << QStringList{QStringLiteral("WAYLAND_DISPLAY=wayland-0")} << true;
        // The offscreen platform needs no display, so the row expects true.
        QTest::newRow("offscreen") << QStringList{} << QStringList{QStringLiteral("QT_QPA_PLATFORM=offscreen")} << true;
        // When QT_QPA_PLATFORM forces xcb, a Wayland display alone is not enough.
        QTest::newRow("xcb chosen, Wayland only")
            << QStringList{} << QStringList{QStringLiteral("QT_QPA_PLATFORM=xcb"), QStringLiteral("WAYLAND_DISPLAY=w")}
            << false;
        // A semicolon-separated list: wayland finds no WAYLAND_DISPLAY, then xcb finds DISPLAY=:1,
        // so the result is true.
        QTest::newRow("wayland then xcb, X11 only")
            << QStringList{} << QStringList{QStringLiteral("QT_QPA_PLATFORM=wayland;xcb"), QStringLiteral("DISPLAY=:1")}
            << true;
        // The -platform argument outranks QT_QPA_PLATFORM.
        QTest::newRow("-platform over the environment")
            << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen")}
            << QStringList{QStringLiteral("QT_QPA_PLATFORM=xcb")} << true;
        // The --platform=value form is read too, and it also outranks an offscreen environment.
        QTest::newRow("--platform=xcb, no display")
            << QStringList{QStringLiteral("--platform=xcb")} << QStringList{QStringLiteral("QT_QPA_PLATFORM=offscreen")}
            << false;
        // -display names the display in the arguments, so no DISPLAY variable is needed.
        QTest::newRow("-display names one") << QStringList{QStringLiteral("-display"), QStringLiteral(":2")}
                                            << QStringList{} << true;
        // The platform name is taken before the colon, so vnc with options still counts as
        // reachable.
        QTest::newRow("vnc with options") << QStringList{}
                                          << QStringList{QStringLiteral("QT_QPA_PLATFORM=vnc:size=800x600")} << true;
    }
    void displayReachable()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);
        QFETCH(bool, reachable);
        // The leading :: picks the global displayReachable and not this slot of the same name.
        QCOMPARE(::displayReachable(arguments, environmentOf(environment)), reachable);
    }

    // Qt's own options go on to Qt with their values; the program's windows
    // open when a display is there.
    void qtOptionsGoThrough_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("none") << QStringList{};
        QTest::newRow("-style value") << QStringList{QStringLiteral("-style"), QStringLiteral("fusion")};
        QTest::newRow("--style=value") << QStringList{QStringLiteral("--style=fusion")};
        // -reverse takes no value, unlike -style and -qwindowgeometry.
        QTest::newRow("-reverse") << QStringList{QStringLiteral("-reverse")};
        QTest::newRow("-qwindowgeometry value")
            << QStringList{QStringLiteral("-qwindowgeometry"), QStringLiteral("800x600+0+0")};
    }
    void qtOptionsGoThrough()
    {
        QFETCH(QStringList, arguments);
        // With DISPLAY set and only Qt options, answerCommandLine must give an empty optional,
        // meaning it has no answer of its own to print.
        QCOMPARE(answerCommandLine(arguments, environmentOf({QStringLiteral("DISPLAY=:0")})).has_value(), false);
    }
};

// QTEST_GUILESS_MAIN builds only a QCoreApplication, so the test binary itself needs no display.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
