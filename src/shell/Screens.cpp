#include "shell/Screens.h"

#include "shell/EnterKey.h"
#include "shell/EventHook.h"
#include "shell/WindowFrame.h"

#include <QAbstractButton>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QPushButton>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QVariant>
#include <QWidget>


namespace {
std::function<QWidget*()>& homeScreen()
{
    static std::function<QWidget*()> home;
    return home;
}

const char* const kStyleProperty = "zefiranoWindowStyle";

// When, after showing a dialog, its frame is looked at (milliseconds): a
// window manager frames a window soon after it is mapped.
constexpr int kFramedChecks[] = {50, 250};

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

// Enter on a focused command presses it, as Space does. Buttons left out of
// the focus chain on purpose (a hidden helper) stay out of it.
void enterPressesFocusedCommands(QWidget* window)
{
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        const bool command = qobject_cast<QToolButton*>(button) || qobject_cast<QPushButton*>(button);
        if (command && button->window() == window && button->focusPolicy() != Qt::NoFocus)
            enterPressesWhenFocused(button);
    }
}

// The commands that close a window without doing anything else, by the
// names the windows give them, the most final first: a window with both
// "Annulla" and "Chiudi" uses "Annulla" to clear what was typed.
const char* const kClosingCommands[] = {"btnChiudi", "btnClose", "cmdEsci", "btnAnnulla"};

// Escape runs the window's closing command, so that its handler runs as
// for a click; a dialog without one is rejected, any other window closed.
// A command given Escape of its own (shell/Shortcuts) takes the key over.
void escapeCloses(QWidget* window)
{
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    escape->setContext(Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, window, [window] {
        for (const char* name : kClosingCommands) {
            auto* command = window->findChild<QAbstractButton*>(QLatin1String(name));
            if (command && command->window() == window && command->isVisibleTo(window) && command->isEnabled()) {
                command->click();
                return;
            }
        }
        if (auto* dialog = qobject_cast<QDialog*>(window))
            dialog->reject();
        else
            window->close();
    });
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
    // and centring the client area. Here the frame is centred, with the
    // frame the last dialog was given as the guess; until the window manager
    // has framed the window only its client area can be placed. Once framed,
    // it is put right if the guess was wrong.
    onEvent(window, [window](QEvent* event) {
        if (event->type() != QEvent::Show)
            return false;
        const QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
        if (!owner || !owner->isVisible())
            return false;
        const QMargins guess = lastDialogFrame().isNull() ? frameMargins(owner) : lastDialogFrame();
        const QPoint frameTopLeft = frameTopLeftOver(window, owner, guess);
        window->setGeometry(QRect(frameTopLeft + QPoint(guess.left(), guess.top()), window->size()));
        for (int delay : kFramedChecks) {
            QTimer::singleShot(delay, window, [window, owner = QPointer<const QWidget>(owner)] {
                const QMargins drawn = frameMargins(window);
                if (!owner || !window->isVisible() || drawn.isNull())
                    return;
                lastDialogFrame() = drawn;
                const QPoint wanted = frameTopLeftOver(window, owner, drawn);
                if ((window->frameGeometry().topLeft() - wanted).manhattanLength() > 1)
                    window->move(wanted);
            });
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
    enterPressesFocusedCommands(window);
    escapeCloses(window);
    // Again as the window shows, before a dialog picks its default button:
    // a button may have been added after the layout.
    onEvent(window, [window](QEvent* event) {
        if (event->type() == QEvent::Show) {
            noDefaultButtons(window);
            enterPressesFocusedCommands(window);
        }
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
