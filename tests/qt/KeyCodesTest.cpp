// Qt's keys as the forms' key codes, every mapped key written out by hand.
#include <gtest/gtest.h>

#include <QKeyEvent>

#include "platform/qt/KeyCodes.h"
#include "tests/support/TestApplication.h"

namespace vek::qt {
namespace {

// Turns a bare key and its modifiers into the code a form would see, by wrapping them in a
// key-press event. The application is ensured first, and the modifiers default to none, so the
// main-row digits are what a plain call asks for.
int CodeOf(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    EnsureApplication();
    const QKeyEvent event(QEvent::KeyPress, key, modifiers);
    return VirtualKeyCode(event);
}

// Function keys run on from 112, so F24 is 112 + 23 = 135, and F25, which would be 136, already
// counts as unmapped and gives 0. Two Qt keys may share a code, as Tab and Backtab do with 9.
TEST(KeyCodes, EveryMappedKeyHasItsCode) {
    struct Case {
        int key;
        int code;
    };
    const Case cases[] = {
        {Qt::Key_F1, 112},
        {Qt::Key_F2, 113},
        {Qt::Key_F12, 123},
        {Qt::Key_F24, 135},
        {Qt::Key_A, 65},
        {Qt::Key_M, 77},
        {Qt::Key_Z, 90},
        {Qt::Key_0, 48},
        {Qt::Key_5, 53},
        {Qt::Key_9, 57},
        {Qt::Key_Backspace, 8},
        {Qt::Key_Tab, 9},
        {Qt::Key_Backtab, 9},
        {Qt::Key_Return, 13},
        {Qt::Key_Enter, 13},
        {Qt::Key_Shift, 16},
        {Qt::Key_Control, 17},
        {Qt::Key_Alt, 18},
        {Qt::Key_Pause, 19},
        {Qt::Key_CapsLock, 20},
        {Qt::Key_Escape, 27},
        {Qt::Key_Space, 32},
        {Qt::Key_PageUp, 33},
        {Qt::Key_PageDown, 34},
        {Qt::Key_End, 35},
        {Qt::Key_Home, 36},
        {Qt::Key_Left, 37},
        {Qt::Key_Up, 38},
        {Qt::Key_Right, 39},
        {Qt::Key_Down, 40},
        {Qt::Key_Insert, 45},
        {Qt::Key_Delete, 46},
        // keys the forms have no code for
        {Qt::Key_F25, 0},
        {Qt::Key_Menu, 0},
        {Qt::Key_Print, 0},
        {Qt::Key_Exclam, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(CodeOf(c.key), c.code) << std::hex << c.key;
}

// The keypad flag alone moves a digit to another range: 7 is 48 + 7 = 55 in the main row and 96 +
// 7 = 103 here.
TEST(KeyCodes, KeypadDigitsHaveCodesOfTheirOwn) {
    EXPECT_EQ(CodeOf(Qt::Key_0, Qt::KeypadModifier), 96);
    EXPECT_EQ(CodeOf(Qt::Key_7, Qt::KeypadModifier), 103);
    EXPECT_EQ(CodeOf(Qt::Key_9, Qt::KeypadModifier), 105);
    // The keypad's Enter is Return all the same; a letter with Shift keeps its code.
    EXPECT_EQ(CodeOf(Qt::Key_Enter, Qt::KeypadModifier), 13);
    EXPECT_EQ(CodeOf(Qt::Key_A, Qt::ShiftModifier), 65);
}

// The mask is a sum of bits, Shift 1, Ctrl 2 and Alt 4, so Shift with Alt gives 5. Meta and the
// keypad flag add nothing, which the last row checks.
TEST(KeyCodes, ShiftMaskAddsShiftCtrlAndAlt) {
    EnsureApplication();
    struct Case {
        Qt::KeyboardModifiers modifiers;
        int mask;
    };
    const Case cases[] = {{Qt::NoModifier, 0},
                          {Qt::ShiftModifier, 1},
                          {Qt::ControlModifier, 2},
                          {Qt::AltModifier, 4},
                          {Qt::ShiftModifier | Qt::AltModifier, 5},
                          {Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier, 7},
                          {Qt::MetaModifier | Qt::KeypadModifier, 0}};
    for (const Case& c : cases) {
        const QKeyEvent event(QEvent::KeyPress, Qt::Key_F2, c.modifiers);
        EXPECT_EQ(ShiftMask(event), c.mask) << c.mask;
    }
}

// The argument is a form key code, not a Qt key: 113 is F2.
TEST(KeyCodes, ShortcutTextNamesFunctionKeysLettersAndDigits) {
    EXPECT_EQ(ShortcutText(112), QStringLiteral("F1"));
    EXPECT_EQ(ShortcutText(113), QStringLiteral("F2"));
    EXPECT_EQ(ShortcutText(135), QStringLiteral("F24"));
    EXPECT_EQ(ShortcutText(65), QStringLiteral("A"));
    EXPECT_EQ(ShortcutText(90), QStringLiteral("Z"));
    EXPECT_EQ(ShortcutText(48), QStringLiteral("0"));
    EXPECT_EQ(ShortcutText(57), QStringLiteral("9"));
    // These lie just outside the three ranges: 47 and 58 around the digits, 64 and 91 around the
    // letters, 111 and 136 around the function keys. Return, 13, has a code but still gets an
    // empty text.
    for (int none : {0, 13, 47, 58, 64, 91, 111, 136}) EXPECT_TRUE(ShortcutText(none).isEmpty()) << none;
}

}  // namespace
}  // namespace vek::qt
