#pragma once
// The whole game over the headless backend and the virtual pump, in a
// temporary program folder, with a fixed seed, a chosen user name and a
// scripted user who answers modal windows. A modal window nobody scripted
// fails the test at once.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/Context.h"
#include "game/frm_Main.h"
#include "platform/ProgramEnd.h"
#include "platform/VirtualPump.h"
#include "platform/forms/HeadlessBackend.h"
#include "tests/support/TempFolder.h"

namespace vek::testing {

struct HarnessOptions {
    std::uint32_t seed = 12345;
    std::optional<std::u16string> userName = u"tester";
    DateTime start{2026, 12, 21, 10, 0, 0};
};

class Harness {
public:
    explicit Harness(HarnessOptions options = {});
    ~Harness();

    VirtualPump pump;
    forms::HeadlessBackend backend;
    forms::Environment env;
    Random random;
    TempFolder folder;
    Context ctx;
    std::unique_ptr<frm_Main> main;

    // The scripted user: what to do when the form named `formName` is shown
    // modally. The answer runs as an event inside the window's own loop.
    void OnModal(const std::string& formName, std::function<void(forms::Form&)> answer, bool once = true);
    // The name dialog: type `name` over the offered text and press OK.
    void AnswerName(std::u16string name);
    // Message boxes are answered with OK and logged in backend.messageBoxes.
    void AcceptMessageBoxes();

    // Builds frm_Main and shows it; returns the exit code when the program
    // ended while starting (nullopt while it runs).
    std::optional<int> Start();
    // Runs `action` and catches the end of the program.
    std::optional<int> Run(const std::function<void()>& action);

    int ModalCount(const std::string& formName) const;

private:
    struct Script {
        std::function<void(forms::Form&)> answer;
        bool once;
    };
    std::map<std::string, std::vector<Script>> scripts_;
    std::map<std::string, int> shown_;
};

}  // namespace vek::testing
