#pragma once
// What the title bar of a top-level window offers, from the form's
// properties (border, control box, minimise and maximise buttons) or for a
// message box, and how that is told to Qt and to an X11 window manager.
//
// Qt's X11 backend gives a title bar without buttons only the Motif
// functions and leaves the decorations to the window manager, which then
// draws every button; so the Motif hints are written here, in full, after Qt
// has written its own.
#include <QWidget>
#include <array>
#include <cstdint>

#include "platform/forms/Form.h"

namespace vek::qt {

struct FrameParts {
    bool title = true;       // a title bar at all
    bool systemMenu = true;  // the window menu; it also holds the close box
    bool close = true;
    bool minimize = true;
    bool maximize = true;
    bool resize = true;  // a sizable border
    bool operator==(const FrameParts&) const = default;
};

// The parts a form's properties give. Without a control box there is no
// system menu, close box, minimise or maximise button; a fixed border
// cannot be maximised, and a fixed dialog border cannot be minimised either.
FrameParts FramePartsOf(forms::BorderStyle border, bool controlBox, bool minButton, bool maxButton);
FrameParts FramePartsOf(const forms::Form& form);
// A message box: a fixed frame with its system menu and close box.
FrameParts MessageBoxParts();

// The Qt flags: a dialog window is kept above the window it belongs to.
Qt::WindowFlags WindowFlagsFor(const FrameParts& parts, bool dialog);

// _MOTIF_WM_HINTS: flags, functions, decorations, input mode, status.
using MotifHints = std::array<std::uint32_t, 5>;
MotifHints MotifHintsFor(const FrameParts& parts);

// Writes the hints on the window's native X11 window, if it has one; nothing
// happens on other platforms (offscreen, Wayland).
void WriteMotifHints(QWidget& window, const FrameParts& parts);

}  // namespace vek::qt
