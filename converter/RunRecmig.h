#pragma once
// Recmig32's program: its window over the given program folder.
#include <filesystem>

#include "converter/RecmigContext.h"
#include "platform/forms/Environment.h"

namespace vek {

// Shows recmigf modally; the program normally ends from its Unload through
// env.End. Returns the exit status: 0, or UnhandledErrorExitCode after the
// error box for a failure that escaped the window.
int RunRecmig(forms::Environment& env, const std::filesystem::path& folder);
int RunRecmig(forms::Environment& env, RecmigContext& ctx);

}  // namespace vek
