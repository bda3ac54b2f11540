#pragma once
// Qt's keys as the key codes and shift masks of the forms' KeyDown event.
#include <QString>

class QKeyEvent;

namespace vek::qt {

// 0 for a key the forms have no code for.
int VirtualKeyCode(const QKeyEvent& event);
// 1 Shift, 2 Ctrl, 4 Alt.
int ShiftMask(const QKeyEvent& event);
// The text a menu shows for its shortcut key ("F2"); empty when there is none.
QString ShortcutText(int keyCode);

}  // namespace vek::qt
