/*
 * Turns Qt key events into the numeric key codes and modifier bits the forms understand, and turns
 * such a code back into menu text. QtBackend's event filter passes the results of VirtualKeyCode
 * and ShiftMask to the form's RaiseKeyDown, while MenuMirror uses ShortcutText for captions. The
 * functions keep no state.
 */
#include "platform/qt/KeyCodes.h"

#include <QKeyEvent>

namespace vek::qt {

namespace {
constexpr int kF1 = 112;
constexpr int kF24 = 135;
}  // namespace

int VirtualKeyCode(const QKeyEvent& event) {
    const int key = event.key();
    // Qt numbers these keys in one unbroken run, so an offset is enough: F5 gives 112 + 4 = 116.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return kF1 + (key - Qt::Key_F1);
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        // The keypad digits have codes of their own.
        if (event.modifiers() & Qt::KeypadModifier) return 96 + (key - Qt::Key_0);
        return '0' + (key - Qt::Key_0);
    }
    switch (key) {
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Tab:
        // Qt reports Shift+Tab as Backtab; both give 9, and the shift mask carries the direction.
        case Qt::Key_Backtab:
            return 9;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Shift:
            return 16;
        case Qt::Key_Control:
            return 17;
        case Qt::Key_Alt:
            return 18;
        case Qt::Key_Pause:
            return 19;
        case Qt::Key_CapsLock:
            return 20;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Space:
            return 32;
        case Qt::Key_PageUp:
            return 33;
        case Qt::Key_PageDown:
            return 34;
        case Qt::Key_End:
            return 35;
        case Qt::Key_Home:
            return 36;
        case Qt::Key_Left:
            return 37;
        case Qt::Key_Up:
            return 38;
        case Qt::Key_Right:
            return 39;
        case Qt::Key_Down:
            return 40;
        case Qt::Key_Insert:
            return 45;
        case Qt::Key_Delete:
            return 46;
        default:
            // The event filter skips RaiseKeyDown on 0, though the key's character may still reach
            // the key preview.
            return 0;
    }
}

int ShiftMask(const QKeyEvent& event) {
    const Qt::KeyboardModifiers m = event.modifiers();
    int mask = 0;
    if (m & Qt::ShiftModifier) mask |= 1;
    if (m & Qt::ControlModifier) mask |= 2;
    if (m & Qt::AltModifier) mask |= 4;
    return mask;
}

QString ShortcutText(int keyCode) {
    // Code 113 gives 113 - 112 + 1, so "F2"; keypad digits (96 to 105) get no text.
    if (keyCode >= kF1 && keyCode <= kF24) return QStringLiteral("F%1").arg(keyCode - kF1 + 1);
    if ((keyCode >= 'A' && keyCode <= 'Z') || (keyCode >= '0' && keyCode <= '9'))
        return QString(QChar(keyCode));
    return QString();
}

}  // namespace vek::qt
