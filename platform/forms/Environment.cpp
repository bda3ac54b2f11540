/*
 * Routes message boxes and program end to the backend and tracks the active form.
 */
#include "platform/forms/Environment.h"

#include <cstdlib>

#include "platform/forms/Form.h"

namespace vek::forms {

int Environment::MsgBox(std::u16string prompt, int style, std::u16string title) {
    MessageBoxRequest request;
    request.owner = active_;
    request.prompt = std::move(prompt);
    request.style = style;
    request.title = std::move(title);
    return backend_.MessageBox(request);
}

void Environment::End(int exitCode) {
    if (BeforeEnd) {
        // The hook is moved out and cleared first, so a hook that itself calls End does not run
        // twice.
        auto hook = std::move(BeforeEnd);
        BeforeEnd = nullptr;
        hook();
    }
    backend_.EndProgram(exitCode);
    std::abort();  // a backend's EndProgram never comes back
}

void Environment::Activate(Form* form) {
    if (active_ == form) return;
    // Stored before the handler runs, so Form_Activate already sees this form as active.
    active_ = form;
    if (form) form->RaiseActivate();
}

}  // namespace vek::forms
