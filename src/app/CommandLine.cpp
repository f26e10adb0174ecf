/*
 * Answers the command line before any Qt application object exists: help, version, a refused
 * option, or no reachable display. answerBeforeStart prints the answer and returns its exit code.
 * Qt's own options are recognised by name, with one dash or two, and those that take a value skip
 * the following argument unless it is written with '='. The platform is chosen in Qt's order:
 * -platform, then QT_QPA_PLATFORM, then "wayland;xcb".
 */
#include "app/CommandLine.h"

#include <cstdio>

namespace {
const QString kUsage = QStringLiteral(
    "Uso: zefirano [opzione]\n"
    "Archivio iscritti e prenotazione delle lezioni per palestre e centri fitness.\n"
    "Senza opzioni apre la finestra di accesso; gli archivi stanno nella cartella del programma.\n"
    "\n"
    "Opzioni:\n"
    "  -h, --help       mostra questo aiuto ed esce\n"
    "  -v, --version    mostra la versione del programma ed esce\n");

const QString kNoDisplay = QStringLiteral(
    "Zefirano non trova uno schermo su cui aprire le sue finestre (DISPLAY e WAYLAND_DISPLAY non sono "
    "impostate): va avviato dal desktop di una sessione grafica.\n");

// The options QGuiApplication and QApplication take for themselves, with a
// value after them or alone; Qt accepts them with one dash or two.
const QStringList kQtOptionsWithValue = {
    QStringLiteral("platform"),
    QStringLiteral("platformpluginpath"),
    QStringLiteral("platformtheme"),
    QStringLiteral("plugin"),
    QStringLiteral("qwindowgeometry"),
    QStringLiteral("qwindowicon"),
    QStringLiteral("qwindowtitle"),
    QStringLiteral("session"),
    QStringLiteral("style"),
    QStringLiteral("stylesheet"),
    QStringLiteral("display"),
};
const QStringList kQtFlags = {QStringLiteral("reverse"), QStringLiteral("widgetcount")};

// The name of a Qt option ("platform" for "-platform", "--platform" and
// "-platform=xcb"), or an empty string for anything else.
QString qtOptionName(const QString& argument)
{
    if (!argument.startsWith(QLatin1Char('-')))
        return {};
    // "--style=fusion" becomes "style=fusion" and then "style"; "-x" gives "x", which is in
    // neither list, so the result is empty.
    QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    name = name.section(QLatin1Char('='), 0, 0);
    return kQtOptionsWithValue.contains(name) || kQtFlags.contains(name) ? name : QString();
}

// The value given to Qt option `name`, if any.
std::optional<QString> qtOptionValue(const QStringList& arguments, const QString& name)
{
    std::optional<QString> value;
    // Each later occurrence overrides an earlier one. A value option with no '=' that ends the
    // list leaves any earlier value in place.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (qtOptionName(arguments[i]) != name)
            continue;
        if (arguments[i].contains(QLatin1Char('=')))
            value = arguments[i].section(QLatin1Char('='), 1);
        else if (i + 1 < arguments.size())
            value = arguments[++i];
    }
    return value;
}

bool isSet(const QProcessEnvironment& environment, const QString& name)
{
    // A variable set to an empty string counts as unset.
    return !environment.value(name).isEmpty();
}

// The platforms Qt tries, in order: the -platform option, QT_QPA_PLATFORM,
// or the desktop session's own and then xcb, the default of a Linux build.
QStringList candidatePlatforms(const QStringList& arguments, const QProcessEnvironment& environment)
{
    // An explicit "-platform=" gives an empty value, which falls through to the default below just
    // as an unset variable does.
    QString chosen = qtOptionValue(arguments, QStringLiteral("platform"))
                         .value_or(environment.value(QStringLiteral("QT_QPA_PLATFORM")));
    if (chosen.isEmpty())
        chosen = QStringLiteral("wayland;xcb");
    QStringList platforms;
    // Anything after the first ':' is dropped, so "wayland:x;xcb" yields "wayland" and "xcb"; a
    // chosen value of ";" alone yields an empty list.
    for (const QString& platform : chosen.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        platforms.append(platform.section(QLatin1Char(':'), 0, 0).trimmed());
    return platforms;
}
}

bool displayReachable(const QStringList& arguments, const QProcessEnvironment& environment)
{
    // xcb and wayland without their display move on to the next candidate, while any other name
    // counts as reachable at once. With the default and only DISPLAY set, wayland fails and xcb
    // returns true.
    for (const QString& platform : candidatePlatforms(arguments, environment)) {
        if (platform == QLatin1String("xcb")) {
            if (isSet(environment, QStringLiteral("DISPLAY")) || qtOptionValue(arguments, QStringLiteral("display")))
                return true;
        } else if (platform.startsWith(QLatin1String("wayland"))) {
            if (isSet(environment, QStringLiteral("WAYLAND_DISPLAY")))
                return true;
        } else {
            return true;
        }
    }
    // Reached only when no candidate was reachable, including the empty list.
    return false;
}

std::optional<CommandLineAnswer> answerCommandLine(const QStringList& arguments,
                                                   const QProcessEnvironment& environment)
{
    // Arguments are answered in order: "-h -bogus" prints the usage with code 0, while "-bogus -h"
    // refuses the option with code 2.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("-h") || argument == QLatin1String("--help"))
            return CommandLineAnswer{0, kUsage, {}};
        if (argument == QLatin1String("-v") || argument == QLatin1String("--version"))
            return CommandLineAnswer{0, QStringLiteral("Zefirano " ZEFIRANO_VERSION "\n"), {}};
        const QString qtOption = qtOptionName(argument);
        if (qtOption.isEmpty())
            return CommandLineAnswer{2, {}, QStringLiteral("zefirano: opzione non riconosciuta: ") + argument + QStringLiteral("\n\n") + kUsage};
        // "-style fusion" skips "fusion", while "-reverse" skips nothing; a value option at the
        // end steps past the list and ends the loop.
        if (kQtOptionsWithValue.contains(qtOption) && !argument.contains(QLatin1Char('=')))
            ++i;
    }
    // Checked only after every argument is accepted, so help and version work without a display.
    if (!displayReachable(arguments, environment))
        return CommandLineAnswer{1, {}, kNoDisplay};
    return std::nullopt;
}

std::optional<int> answerBeforeStart(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const std::optional<CommandLineAnswer> answer =
        answerCommandLine(arguments, QProcessEnvironment::systemEnvironment());
    if (!answer)
        return std::nullopt;
    // One of the two texts is always empty, so only one stream receives output.
    std::fputs(answer->standardOutput.toLocal8Bit().constData(), stdout);
    std::fputs(answer->standardError.toLocal8Bit().constData(), stderr);
    return answer->exitCode;
}
