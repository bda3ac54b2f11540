#pragma once
// Recmig32 over the headless backend in a temporary program folder.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "converter/RecmigContext.h"
#include "converter/recmigf.h"
#include "platform/ProgramEnd.h"
#include "platform/VirtualPump.h"
#include "platform/forms/HeadlessBackend.h"
#include "tests/support/TempFolder.h"

namespace vek::testing {

inline std::vector<std::uint8_t> Blanks(int n) { return std::vector<std::uint8_t>(n, 0x20); }

// A version 1.11 "vek.dat": out of order, ties, long and double-byte names,
// totals around the converter's defaults.
std::vector<std::uint8_t> OldFile111();
// What converting OldFile111 writes into "成績表.dat".
std::vector<std::uint8_t> NewFileOf111();

class RecmigTest : public ::testing::Test {
protected:
    RecmigTest() : env(pump, backend), ctx(folder.Path()) {
        backend.onMessageBox = [](const forms::MessageBoxRequest&) { return forms::msgbox::Ok; };
    }

    std::filesystem::path OldName() const { return u"vek.dat"; }
    std::filesystem::path NewName() const { return u"成績表.dat"; }

    // Runs `action`; returns the exit code when the program ended.
    std::optional<int> Ends(const std::function<void()>& action) {
        try {
            action();
        } catch (const ProgramEnded& e) {
            return e.exitCode;
        }
        return std::nullopt;
    }
    // Loads the window; the program must still run afterwards.
    void Load() {
        form = std::make_unique<recmigf>(env, ctx);
        ASSERT_EQ(Ends([&] { form->Load(); }), std::nullopt);
    }
    std::optional<int> ClickOk() {
        return Ends([&] { form->cmd_Ok.RaiseClick(); });
    }

    // The program's one error box, saying `prompt`.
    void ExpectErrorBoxSaying(const std::u16string& prompt) const {
        ASSERT_EQ(backend.messageBoxes.size(), 1u);
        EXPECT_EQ(backend.messageBoxes[0].prompt, prompt);
        EXPECT_EQ(backend.messageBoxes[0].title, u"Recmig32");
        EXPECT_EQ(backend.messageBoxes[0].style, 16);
    }

    std::set<std::string> FilesInFolder() const {
        std::set<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(folder.Path()))
            names.insert(e.path().filename().string());
        return names;
    }

    VirtualPump pump;
    forms::HeadlessBackend backend;
    forms::Environment env;
    TempFolder folder;
    RecmigContext ctx;
    std::unique_ptr<recmigf> form;
};

}  // namespace vek::testing
