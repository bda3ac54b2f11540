// Every key the forms have a code for, given as the number Qt sends for it
// (Qt's key values, not its names), with the code the forms' handlers see.
#include <gtest/gtest.h>

#include <QKeyEvent>

#include "platform/qt/KeyCodes.h"
#include "tests/support/TestApplication.h"

namespace vek::qt {
namespace {

struct KeyRow {
    int qtKey;
    int code;
};

int CodeOf(int qtKey, Qt::KeyboardModifiers modifiers) {
    EnsureApplication();
    const QKeyEvent event(QEvent::KeyPress, qtKey, modifiers);
    return VirtualKeyCode(event);
}

TEST(KeyTable, EveryKeyByQtsValueHasItsCode) {
    // clang-format off
    const KeyRow rows[] = {
        // F1 .. F24
        {0x01000030, 112}, {0x01000031, 113}, {0x01000032, 114}, {0x01000033, 115},
        {0x01000034, 116}, {0x01000035, 117}, {0x01000036, 118}, {0x01000037, 119},
        {0x01000038, 120}, {0x01000039, 121}, {0x0100003a, 122}, {0x0100003b, 123},
        {0x0100003c, 124}, {0x0100003d, 125}, {0x0100003e, 126}, {0x0100003f, 127},
        {0x01000040, 128}, {0x01000041, 129}, {0x01000042, 130}, {0x01000043, 131},
        {0x01000044, 132}, {0x01000045, 133}, {0x01000046, 134}, {0x01000047, 135},
        // A .. Z
        {0x41, 65}, {0x42, 66}, {0x43, 67}, {0x44, 68}, {0x45, 69}, {0x46, 70}, {0x47, 71},
        {0x48, 72}, {0x49, 73}, {0x4a, 74}, {0x4b, 75}, {0x4c, 76}, {0x4d, 77}, {0x4e, 78},
        {0x4f, 79}, {0x50, 80}, {0x51, 81}, {0x52, 82}, {0x53, 83}, {0x54, 84}, {0x55, 85},
        {0x56, 86}, {0x57, 87}, {0x58, 88}, {0x59, 89}, {0x5a, 90},
        // 0 .. 9 above the letters
        {0x30, 48}, {0x31, 49}, {0x32, 50}, {0x33, 51}, {0x34, 52},
        {0x35, 53}, {0x36, 54}, {0x37, 55}, {0x38, 56}, {0x39, 57},
        {0x01000003, 8},   // Backspace
        {0x01000001, 9},   // Tab
        {0x01000002, 9},   // Backtab (Shift+Tab)
        {0x01000004, 13},  // Return
        {0x01000005, 13},  // Enter
        {0x01000020, 16},  // Shift
        {0x01000021, 17},  // Control
        {0x01000023, 18},  // Alt
        {0x01000008, 19},  // Pause
        {0x01000024, 20},  // CapsLock
        {0x01000000, 27},  // Escape
        {0x20, 32},        // Space
        {0x01000016, 33},  // PageUp
        {0x01000017, 34},  // PageDown
        {0x01000011, 35},  // End
        {0x01000010, 36},  // Home
        {0x01000012, 37},  // Left
        {0x01000013, 38},  // Up
        {0x01000014, 39},  // Right
        {0x01000015, 40},  // Down
        {0x01000006, 45},  // Insert
        {0x01000007, 46},  // Delete
        // Next to the ranges and the table, and nothing the forms know.
        {0x2f, 0},         // Slash, before 0
        {0x3a, 0},         // Colon, after 9
        {0x40, 0},         // At, before A
        {0x5b, 0},         // BracketLeft, after Z
        {0x61, 0},         // a small letter, which Qt never sends as a key
        {0x01000048, 0},   // F25
        {0x01000009, 0},   // Print
        {0x01000022, 0},   // Meta
        {0x01000055, 0},   // Menu
        {0x01000025, 0},   // NumLock
        {0x01000026, 0},   // ScrollLock
    };
    // clang-format on
    for (const KeyRow& row : rows) {
        EXPECT_EQ(CodeOf(row.qtKey, Qt::NoModifier), row.code) << std::hex << "Qt key 0x" << row.qtKey;
    }
}

// The keypad sends the same keys with the keypad flag: its digits have codes
// of their own, its other keys keep theirs.
TEST(KeyTable, KeypadKeysByQtsValue) {
    // clang-format off
    const KeyRow rows[] = {
        {0x30, 96},  {0x31, 97},  {0x32, 98},  {0x33, 99},  {0x34, 100},
        {0x35, 101}, {0x36, 102}, {0x37, 103}, {0x38, 104}, {0x39, 105},
        {0x01000005, 13},  // Enter
        {0x01000012, 37},  // Left (keypad 4 without NumLock)
        {0x01000010, 36},  // Home (keypad 7 without NumLock)
        {0x01000007, 46},  // Delete (keypad . without NumLock)
        {0x2f, 0},         // keypad /
        {0x2a, 0},         // keypad *
    };
    // clang-format on
    for (const KeyRow& row : rows) {
        EXPECT_EQ(CodeOf(row.qtKey, Qt::KeypadModifier), row.code)
            << std::hex << "keypad Qt key 0x" << row.qtKey;
    }
}

}  // namespace
}  // namespace vek::qt
