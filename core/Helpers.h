#pragma once
// The general routines many parts of the game call.
#include <string>
#include <string_view>

#include "core/Constants.h"
#include "core/Context.h"
#include "platform/BinaryFile.h"
#include "platform/EventPump.h"
#include "platform/Random.h"

namespace vek {

// 0..n-1; 0 for n = 0.
int GetRandom(Random& random, int n);

// Waits while window events keep flowing; ends after its time across midnight too.
void WaitTime(EventPump& pump, float seconds);

// The prompt of the fatal-error box.
std::u16string FatalErrorPrompt(std::u16string_view label, float number);
// Releases file 1 (its unfinished writes put back), shows the fatal-error
// box and ends the program.
[[noreturn]] void FatalError(Context& ctx, std::u16string_view label, float number);

// Runs `statement` again while it fails with FileError, counting failures in
// RetrySu; the 100001st failure of the routine ends in FatalError.
template <class Statement>
void FileRetry(Context& ctx, std::u16string_view label, Statement&& statement) {
    for (;;) {
        try {
            statement();
            return;
        } catch (const FileError& e) {
            ctx.RetrySu += 1;
            if (ctx.RetrySu > RetryMax) FatalError(ctx, label, static_cast<float>(e.Number()));
        }
    }
}

}  // namespace vek
