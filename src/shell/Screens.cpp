#include "shell/Screens.h"

#include "shell/EventHook.h"
#include "shell/WindowFrame.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include <memory>

namespace {
std::function<QWidget*()>& homeScreen()
{
    static std::function<QWidget*()> home;
    return home;
}

const char* const kStyleProperty = "zefiranoWindowStyle";

// How long after showing a dialog the window manager is given to frame it.
constexpr int kSettleTime = 1000;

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

QMargins frameMargins(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

// The frame the window manager drew around the last dialog: until a
// dialog is mapped its own frame is unknown, and the next one is framed
// alike.
QMargins& lastDialogFrame()
{
    static QMargins margins;
    return margins;
}

// Where the frame of `window` goes so that its centre is the owner's.
QPoint frameTopLeftOver(const QWidget* window, const QWidget* owner, const QMargins& margins)
{
    QRect frame(QPoint(), window->size().grownBy(margins));
    frame.moveCenter(owner->frameGeometry().center());
    return frame.topLeft();
}
}

void centreOverOwnerWhenShown(QWidget* window)
{
    // Qt places a dialog by guessing its frame (10 pixels a side, 40 on top)
    // and centring the client area; the frame is centred here instead, with
    // the frame of the last dialog, and once more when the window manager
    // has drawn this one if it turned out otherwise.
    auto settling = std::make_shared<bool>(false);
    onEvent(window, [window, settling](QEvent* event) {
        const QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
        if (!owner || !owner->isVisible())
            return false;
        if (event->type() == QEvent::Show) {
            const QMargins guess = lastDialogFrame().isNull() ? frameMargins(owner) : lastDialogFrame();
            window->move(frameTopLeftOver(window, owner, guess));
            *settling = true;
            QTimer::singleShot(kSettleTime, window, [settling] { *settling = false; });
        } else if (event->type() == QEvent::Move && *settling && window->isVisible()) {
            const QMargins drawn = frameMargins(window);
            if (drawn.isNull())
                return false;
            lastDialogFrame() = drawn;
            *settling = false;
            const QPoint wanted = frameTopLeftOver(window, owner, drawn);
            if ((window->frameGeometry().topLeft() - wanted).manhattanLength() > 1)
                window->move(wanted);
        }
        return false;
    });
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
        centreOverOwnerWhenShown(window);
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
