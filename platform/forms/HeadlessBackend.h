#pragma once
// The backend of tests: keeps the model alone. A modal window or message box
// that no test script answers fails at once instead of hanging.
#include <functional>
#include <stdexcept>
#include <vector>

#include "platform/forms/Backend.h"
#include "platform/forms/Types.h"

namespace vek::forms {

struct UnscriptedWindow : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class HeadlessBackend : public Backend {
public:
    std::unique_ptr<FormPeer> CreatePeer(Form& form) override;
    int MessageBox(const MessageBoxRequest& request) override;
    void ModalShown(Form& form) override;
    int ScreenWidth() const override { return screenWidth; }
    int ScreenHeight() const override { return screenHeight; }
    [[noreturn]] void EndProgram(int exitCode) override;

    // The scripted user. A modal form: typically posts the answer to the pump.
    std::function<void(Form&)> onModal;
    // A message box: returns the answer.
    std::function<int(const MessageBoxRequest&)> onMessageBox;

    std::vector<MessageBoxRequest> messageBoxes;  // every box shown, in order
    int screenWidth = 1024 * TwipsPerPixel;
    int screenHeight = 768 * TwipsPerPixel;
};

}  // namespace vek::forms
