#pragma once
// Recmig32 handles no error itself: any failure shows this box and ends the program.
#include <exception>

#include "platform/BinaryFile.h"
#include "platform/forms/Environment.h"

namespace vek {

constexpr int UnhandledErrorExitCode = 1;

void ShowUnhandledError(forms::Environment& env, const std::exception& error);

// Runs `handler`; a failure releases file 1, puts back what was written to it
// since its open, shows the box and ends the program at once.
template <class Handler>
void RunGuarded(forms::Environment& env, BinaryFile& file1, Handler&& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        file1.Discard();
        ShowUnhandledError(env, e);
        env.End(UnhandledErrorExitCode);
    }
}

}  // namespace vek
