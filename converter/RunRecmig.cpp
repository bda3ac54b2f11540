/*
 * Runs the converter's window once over a RecmigContext and turns an escaped exception into an
 * error box and an exit status. While it runs, ending the program through the environment first
 * discards whatever file 1 has open.
 */
#include "converter/RunRecmig.h"

#include <utility>

#include "converter/UnhandledError.h"
#include "converter/recmigf.h"

namespace vek {

namespace {

// The end hook refers to this run's file 1; it must not outlive the run.
class EndHook {
public:
    EndHook(forms::Environment& env, BinaryFile& file) : env_(env) {
        previous_ = std::exchange(env_.BeforeEnd, [&file] { file.Discard(); });
    }
    ~EndHook() { env_.BeforeEnd = std::move(previous_); }

private:
    forms::Environment& env_;
    std::function<void()> previous_;
};

}  // namespace

int RunRecmig(forms::Environment& env, const std::filesystem::path& folder) {
    RecmigContext ctx(folder);
    return RunRecmig(env, ctx);
}

int RunRecmig(forms::Environment& env, RecmigContext& ctx) {
    // Declared before the form, so the hook is still in place while the form is destroyed.
    EndHook hook(env, ctx.file1);
    try {
        recmigf form(env, ctx);
        form.ShowModal();
    } catch (const std::exception& e) {
        // File 1 is released before the box, which would otherwise keep the file open while the
        // player reads it.
        ctx.file1.Discard();
        ShowUnhandledError(env, e);
        return UnhandledErrorExitCode;
    }
    return 0;
}

}  // namespace vek
