#include "shell/Screens.h"

#include "shell/EventHook.h"
#include "shell/WindowFrame.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QVariant>
#include <QWidget>

namespace {
std::function<QWidget*()>& homeScreen()
{
    static std::function<QWidget*()> home;
    return home;
}

const char* const kStyleProperty = "zefiranoWindowStyle";

WindowStyle styleOf(const QWidget* window)
{
    return static_cast<WindowStyle>(window->property(kStyleProperty).toInt());
}

// Enter presses no command by itself. A dialog's push buttons are
// auto-default, and Enter in any of its fields would press the first of them;
// a command that Enter reaches is pressed by its own Enter handler instead
// (shell/EnterKey). Buttons of the window's own dialogs and message boxes
// are theirs to set.
void noDefaultButtons(QWidget* window)
{
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->window() != window)
            continue;
        button->setAutoDefault(false);
        button->setDefault(false);
    }
}

void centre(QWidget* window)
{
    const QWidget* owner = window->parentWidget();
    const QRect area = owner && owner->isVisible() ? owner->frameGeometry()
                                                   : window->screen()->availableGeometry();
    QRect frame = window->frameGeometry();
    frame.moveCenter(area.center());
    window->move(frame.topLeft());
}
}

Qt::WindowFlags windowFlagsFor(WindowStyle style)
{
    if (style == WindowStyle::Fixed)
        return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;
    return Qt::Window;
}

void prepareWindow(QWidget* window, WindowStyle style)
{
    window->setProperty(kStyleProperty, static_cast<int>(style));
    window->setAttribute(Qt::WA_StyledBackground, true);
    // The size is read before any change of flags: changing them drops a
    // minimum size the layout gave the window.
    const QSize fixedSize = window->sizeHint().expandedTo(window->minimumSize());
    if (window->windowFlags() != windowFlagsFor(style))
        window->setWindowFlags(windowFlagsFor(style));
    if (style == WindowStyle::Fixed) {
        window->setFixedSize(fixedSize);
        frameWithTitleOnly(window);
    }
    noDefaultButtons(window);
    // Again as the window shows, before a dialog picks its default button:
    // a button may have been added after the layout.
    onEvent(window, [window](QEvent* event) {
        if (event->type() == QEvent::Show)
            noDefaultButtons(window);
        return false;
    });
}

void showScreen(QWidget* screen)
{
    if (styleOf(screen) == WindowStyle::Maximised) {
        screen->showMaximized();
    } else {
        centre(screen);
        screen->show();
    }
    screen->raise();
    screen->activateWindow();
}

void switchScreen(QWidget* from, QWidget* to)
{
    showScreen(to);
    from->hide();
}

void setHomeScreen(std::function<QWidget*()> home)
{
    homeScreen() = std::move(home);
}

void showLauncher()
{
    if (homeScreen())
        showScreen(homeScreen()());
}
