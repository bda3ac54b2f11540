#pragma once
// Recmig32 handles no error itself: any failure shows this box and ends the program.
#include <exception>

#include "platform/forms/Environment.h"

namespace vek {

constexpr int UnhandledErrorExitCode = 1;

void ShowUnhandledError(forms::Environment& env, const std::exception& error);

// Runs `handler`; a failure shows the box and ends the program at once.
template <class Handler>
void RunGuarded(forms::Environment& env, Handler&& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        ShowUnhandledError(env, e);
        env.End(UnhandledErrorExitCode);
    }
}

}  // namespace vek
