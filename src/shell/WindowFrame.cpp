#include "shell/WindowFrame.h"

#include "shell/EventHook.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#if defined(ZEFIRANO_HAVE_XCB) && QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {
// The Motif frame hints that X11 window managers read (_MOTIF_WM_HINTS).
constexpr std::uint32_t kHintsFunctions = 1 << 0;
constexpr std::uint32_t kHintsDecorations = 1 << 1;
constexpr std::uint32_t kFunctionMove = 1 << 2;
constexpr std::uint32_t kDecorationBorder = 1 << 1;
constexpr std::uint32_t kDecorationTitle = 1 << 3;

void writeTitleOnlyHints(QWidget* window)
{
    // Other platforms (offscreen among them) may answer for X11 too.
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !window->internalWinId())
        return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    const char name[] = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
    if (!atom)
        return;
    const std::uint32_t hints[5] = {kHintsFunctions | kHintsDecorations, kFunctionMove,
                                    kDecorationBorder | kDecorationTitle, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window->internalWinId()), atom->atom,
                        atom->atom, 32, 5, hints);
    xcb_flush(connection);
    std::free(atom);
}
}

void frameWithTitleOnly(QWidget* window)
{
    // The native window exists when the show event comes, and is mapped
    // right after it; Qt rewrites the hints whenever it creates the window.
    onEvent(window, [window](QEvent* event) {
        if (event->type() == QEvent::Show)
            writeTitleOnlyHints(window);
        return false;
    });
}
#else
void frameWithTitleOnly(QWidget*) {}
#endif
