/*
 * Turns a form's border and button properties into a FrameParts value, then translates that value
 * two ways: into Qt window flags and into the five words of the Motif hints property. Both
 * translations read the same FrameParts, so Qt and an X11 window manager are told the same thing.
 * Only WriteMotifHints touches a window; the other functions just compute values.
 */
#include "platform/qt/WindowFrame.h"

#include <QGuiApplication>

#ifdef VEK_HAVE_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#endif

namespace vek::qt {

namespace {
// The Motif window manager's bits, as every X11 window manager reads them.
enum : std::uint32_t {
    kHintsFunctions = 1u << 0,
    kHintsDecorations = 1u << 1,

    // Functions and decorations number their bits differently: minimise is 1 << 3 here but 1 << 5
    // among the decorations. In Motif, bit 0 of either word means "all, minus the bits listed", so
    // it must stay clear.
    kFuncResize = 1u << 1,
    kFuncMove = 1u << 2,
    kFuncMinimize = 1u << 3,
    kFuncMaximize = 1u << 4,
    kFuncClose = 1u << 5,

    kDecorBorder = 1u << 1,
    kDecorResizeHandle = 1u << 2,
    kDecorTitle = 1u << 3,
    kDecorMenu = 1u << 4,
    kDecorMinimize = 1u << 5,
    kDecorMaximize = 1u << 6,
};
}  // namespace

FrameParts FramePartsOf(forms::BorderStyle border, bool controlBox, bool minButton, bool maxButton) {
    // FrameParts defaults to all true, so each part has to be switched off explicitly.
    if (border == forms::BorderStyle::None) return {false, false, false, false, false, false};
    const bool sizable = border == forms::BorderStyle::Sizable;
    FrameParts parts;
    parts.title = true;
    parts.systemMenu = controlBox;
    parts.close = controlBox;
    parts.minimize = controlBox && minButton && border != forms::BorderStyle::FixedDialog;
    parts.maximize = controlBox && maxButton && sizable;
    parts.resize = sizable;
    return parts;
}

FrameParts FramePartsOf(const forms::Form& form) {
    return FramePartsOf(form.GetBorderStyle(), form.ControlBox(), form.MinButton(), form.MaxButton());
}

FrameParts MessageBoxParts() { return {true, true, true, false, false, false}; }

Qt::WindowFlags WindowFlagsFor(const FrameParts& parts, bool dialog) {
    const Qt::WindowFlags type = dialog ? Qt::Dialog : Qt::Window;
    if (!parts.title) return type | Qt::FramelessWindowHint;
    // Customised: Qt adds no button of its own accord.
    Qt::WindowFlags flags = type | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (parts.systemMenu) flags |= Qt::WindowSystemMenuHint;
    if (parts.close) flags |= Qt::WindowCloseButtonHint;
    if (parts.minimize) flags |= Qt::WindowMinimizeButtonHint;
    if (parts.maximize) flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

// For a message box this gives {3, 36, 26, 0, 0}: move and close as functions; border, title and
// menu as decorations.
MotifHints MotifHintsFor(const FrameParts& parts) {
    std::uint32_t functions = kFuncMove, decorations = 0;
    if (parts.title) decorations |= kDecorBorder | kDecorTitle;
    if (parts.resize) functions |= kFuncResize, decorations |= kDecorResizeHandle;
    if (parts.systemMenu) decorations |= kDecorMenu;
    if (parts.close) functions |= kFuncClose;
    if (parts.minimize) functions |= kFuncMinimize, decorations |= kDecorMinimize;
    if (parts.maximize) functions |= kFuncMaximize, decorations |= kDecorMaximize;
    return {kHintsFunctions | kHintsDecorations, functions, decorations, 0, 0};
}

void WriteMotifHints(QWidget& window, const FrameParts& parts) {
#ifdef VEK_HAVE_XCB
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    // winId() would force a native window into being, so a widget without one is left alone.
    if (!x11 || !window.testAttribute(Qt::WA_WState_Created)) return;
    xcb_connection_t* connection = x11->connection();
    if (!connection) return;
    // Looked up once per process, as it costs a server round trip; a failed lookup is kept too.
    static const xcb_atom_t atom = [connection] {
        static const char name[] = "_MOTIF_WM_HINTS";
        xcb_intern_atom_reply_t* reply =
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
        const xcb_atom_t found = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);
        return found;
    }();
    if (atom == XCB_ATOM_NONE) return;
    const MotifHints hints = MotifHintsFor(parts);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()), atom,
                        atom, 32, static_cast<std::uint32_t>(hints.size()), hints.data());
    // xcb buffers requests; without the flush the change could wait unsent.
    xcb_flush(connection);
#else
    (void)window, (void)parts;
#endif
}

}  // namespace vek::qt
