/*
 * Lets forms run without a screen. Peers ignore each notification, while message boxes and modal
 * forms go to the hooks a test has set, so the hooks must be in place before the code that opens a
 * dialog runs.
 */
#include "platform/forms/HeadlessBackend.h"

#include "platform/Utf8.h"
#include "platform/ProgramEnd.h"
#include "platform/forms/Form.h"

namespace vek::forms {

namespace {
// The model is the whole window here: nothing to mirror.
class NullPeer : public FormPeer {
public:
    void FormChanged() override {}
    void ControlAdded(Control&) override {}
    void ControlRemoved(Control&) override {}
    void ControlChanged(Control&) override {}
    void ControlRaised(Control&) override {}
    void FocusChanged(Control*) override {}
    void MenuChanged(Menu&) override {}
    void Show(bool) override {}
    void Hide() override {}
};
}  // namespace

std::unique_ptr<FormPeer> HeadlessBackend::CreatePeer(Form&) { return std::make_unique<NullPeer>(); }

int HeadlessBackend::MessageBox(const MessageBoxRequest& request) {
    // Recorded before the hook is checked, so a box that ends in UnscriptedWindow is in the list
    // too.
    messageBoxes.push_back(request);
    if (!onMessageBox)
        throw UnscriptedWindow("message box nobody answers: " + ToUtf8(request.title) + ": " + ToUtf8(request.prompt));
    return onMessageBox(request);
}

void HeadlessBackend::ModalShown(Form& form) {
    if (!onModal) throw UnscriptedWindow("modal window nobody answers: " + form.Name());
    onModal(form);
}

// Throws because the function must not return to its caller; whoever started the run catches
// ProgramEnded and reads the exit code.
void HeadlessBackend::EndProgram(int exitCode) { throw ProgramEnded{exitCode}; }

}  // namespace vek::forms
