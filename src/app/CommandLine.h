#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <optional>

// What the program says about its command line before it builds its
// application object: none of these answers needs a display, and without
// one the windowing platform would abort instead of saying why.
struct CommandLineAnswer {
    int exitCode = 0;
    QString standardOutput;
    QString standardError;
};

// The answer to `arguments` (the command line without the program's name) in
// `environment`: the usage, the version, a refused option, or the sentence
// that says there is no display. Nothing when the program should go on and
// open its windows. Qt's own options (-platform, -style, ...) go through.
std::optional<CommandLineAnswer> answerCommandLine(const QStringList& arguments,
                                                   const QProcessEnvironment& environment);

// Whether the windowing platform the arguments and the environment choose
// can reach a display: xcb needs DISPLAY (or -display), wayland needs
// WAYLAND_DISPLAY; platforms that need neither (offscreen, vnc, eglfs) can.
bool displayReachable(const QStringList& arguments, const QProcessEnvironment& environment);

// answerCommandLine() on main's arguments and the process's environment,
// printed; the exit code when the program is to end here.
std::optional<int> answerBeforeStart(int argc, char* argv[]);
