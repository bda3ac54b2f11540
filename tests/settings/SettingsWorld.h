#pragma once
// A fresh program state for the settings tests: headless forms over the
// virtual pump, a temporary program folder, a chosen login name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Context.h"
#include "platform/ProgramEnd.h"
#include "platform/UserName.h"
#include "platform/VirtualPump.h"
#include "platform/forms/HeadlessBackend.h"
#include "tests/support/TempFolder.h"

namespace vek::testing {

inline AppInfo SettingsApp(const std::filesystem::path& folder) {
    AppInfo app;
    app.folder = folder;
    return app;
}

struct SettingsWorld {
    // userConf 1 = one record per login name; 0 = the shared record.
    explicit SettingsWorld(std::optional<std::u16string> login, int userConf)
        : env(pump, backend), random(7u), ctx(env, random, SettingsApp(folder.Path())) {
        ctx.table.UserName = UserNameBuffer(login);
        ctx.table.UserConf = userConf;
        ctx.table.VerMajor = 2;
        ctx.table.VerMinor = 0;
        ctx.table.VerRevision = 0;
        backend.onMessageBox = [](const forms::MessageBoxRequest&) { return forms::msgbox::Ok; };
    }

    std::vector<std::uint8_t> File() const { return folder.Read("登録者.dat"); }
    void SetFile(const std::vector<std::uint8_t>& bytes) const { folder.Write("登録者.dat", bytes); }
    bool FileExists() const { return folder.Exists("登録者.dat"); }

    // Runs `action`; true when the program ended inside it.
    template <class Action>
    bool Ends(Action&& action) {
        try {
            action();
        } catch (const ProgramEnded&) {
            return true;
        }
        return false;
    }

    VirtualPump pump;
    forms::HeadlessBackend backend;
    forms::Environment env;
    Random random;
    TempFolder folder;
    Context ctx;
};

inline std::u16string Pad(std::u16string s, std::size_t n) {
    s.resize(n, u' ');
    return s;
}

// `bytes` with the hex bytes written over them from offset `at`.
inline std::vector<std::uint8_t> With(std::vector<std::uint8_t> bytes, std::size_t at, const std::string& hex) {
    const auto patch = Hex(hex);
    if (bytes.size() < at + patch.size()) bytes.resize(at + patch.size());
    std::copy(patch.begin(), patch.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
    return bytes;
}

// Hand-written bytes of "登録者.dat".
namespace fixture {

inline std::string Blanks(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "20 ";
    return s;
}

// Offsets 36..117 of a record holding the defaults: the three opponents,
// OptDraw 0 0 -1 0, eight balloons on, Manual -1, DispYama 1, OptComp and OptHuki 0 -1 0.
inline std::string DefaultTail() {
    return "82 D5 82 E9 82 DD 82 F1 82 B2 20 20 20 20 "        // ぷるみんご
           "82 BB 82 E7 82 CC 97 B7 90 6C 20 20 20 20 "        // そらの旅人
           "82 DB 82 F1 82 AB 82 BF 20 20 20 20 20 20 "        // ぽんきち
           "00 00 00 00 FF FF 00 00 "                          // OptDraw
           "01 00 01 00 01 00 01 00 01 00 01 00 01 00 01 00 "  // balloons
           "FF FF 01 00 "                                      // Manual, DispYama
           "00 00 FF FF 00 00 "                                // OptComp
           "00 00 FF FF 00 00 ";                               // OptHuki
}

// The record at position 1 after the very first start: blank key, blank name, defaults.
inline std::vector<std::uint8_t> FirstStart() {
    return Hex("C8 00 " + Blanks(20) + Blanks(14) + DefaultTail());
}

// A per-user record with the defaults: `keyHex` is the 20-byte key, `nameHex` the 14-byte name.
inline std::vector<std::uint8_t> UserRecord(const std::string& keyHex, const std::string& nameHex) {
    return Hex("C8 00 " + keyHex + nameHex + DefaultTail());
}

// "taro": the name, its NUL, 15 blanks.
inline std::string TaroKey() { return "74 61 72 6F 00 " + Blanks(15); }
inline std::string TaroName() { return "74 61 72 6F " + Blanks(10); }
// "hanako"
inline std::string HanakoKey() { return "68 61 6E 61 6B 6F 00 " + Blanks(13); }
inline std::string HanakoName() { return "68 61 6E 61 6B 6F " + Blanks(8); }

// `records` laid out the way the file holds them: the record at position 1
// (offsets 0..117), then per-user record k at offset 118k - 1. The first one
// starts on the last byte of the record at position 1; the rest follow
// without gaps.
inline std::vector<std::uint8_t> Layout(const std::vector<std::vector<std::uint8_t>>& records) {
    std::vector<std::uint8_t> file;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (i == 1) file.pop_back();
        file.insert(file.end(), records[i].begin(), records[i].end());
    }
    return file;
}

}  // namespace fixture
}  // namespace vek::testing
