/*
 * Connects a test to the running game: modal windows are counted by form name and answered in turn
 * from the scripts queued under that name. A script has to be queued before Start or Run brings
 * its window up. The end of the program travels as an exception, which Run turns into an exit
 * code.
 */
#include "tests/support/Harness.h"

#include "platform/forms/Control.h"
#include "settings/frm_Name.h"

namespace vek::testing {

namespace {
AppInfo TestApp(const std::filesystem::path& folder) {
    AppInfo app;
    app.folder = folder;
    app.legalNotice = u"Test build";
    return app;
}
}  // namespace

Harness::Harness(HarnessOptions options)
    : pump(options.start),
      env(pump, backend),
      random(options.seed),
      ctx(env, random, TestApp(folder.Path())) {
    const auto name = options.userName;
    ctx.userNameCall = [name] { return name; };
    backend.onModal = [this](forms::Form& form) {
        // Counted before the lookup, so ModalCount includes a window that then throws for want of
        // a script.
        ++shown_[form.Name()];
        auto it = scripts_.find(form.Name());
        if (it == scripts_.end() || it->second.empty())
            throw forms::UnscriptedWindow("modal window nobody answers: " + form.Name());
        auto answer = it->second.front().answer;
        // The answer was copied first because erasing destroys its script. A script with once
        // false stays in front, so later ones for that form get no turn.
        if (it->second.front().once) it->second.erase(it->second.begin());
        pump.Post([answer, &form] { answer(form); });
    };
}

Harness::~Harness() {
    // Members die in reverse order, so scripts_ and shown_ would go before main, while onModal
    // still uses them.
    main.reset();
}

void Harness::OnModal(const std::string& formName, std::function<void(forms::Form&)> answer, bool once) {
    scripts_[formName].push_back(Script{std::move(answer), once});
}

void Harness::AnswerName(std::u16string name) {
    OnModal("frm_Name", [name](forms::Form& form) {
        auto& dialog = static_cast<frm_Name&>(form);
        dialog.txt_Name.TextEditedByUser(u"");
        dialog.txt_Name.Type(name);
        dialog.cmd_Ok.RaiseClick();
    });
}

void Harness::AcceptMessageBoxes() {
    backend.onMessageBox = [](const forms::MessageBoxRequest&) { return forms::msgbox::Ok; };
}

std::optional<int> Harness::Run(const std::function<void()>& action) {
    try {
        action();
    } catch (const ProgramEnded& end) {
        // Other exceptions pass through to the test.
        return end.exitCode;
    }
    return std::nullopt;
}

std::optional<int> Harness::Start() {
    return Run([this] {
        main = std::make_unique<frm_Main>(ctx);
        main->Show();
    });
}

int Harness::ModalCount(const std::string& formName) const {
    auto it = shown_.find(formName);
    return it == shown_.end() ? 0 : it->second;
}

}  // namespace vek::testing
