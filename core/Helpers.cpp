#include "core/Helpers.h"

#include <cmath>

#include "core/Constants.h"
#include "platform/NumberText.h"
#include "platform/forms/Types.h"

namespace vek {

int GetRandom(Random& random, int n) {
    const float r = random.Next();
    const float product = static_cast<float>(n) * r;
    return static_cast<int>(product);
}

void WaitTime(EventPump& pump, float seconds) { WaitSeconds(pump, seconds); }

std::u16string FatalErrorPrompt(std::u16string_view label, float number) {
    std::u16string prompt(label);
    if (number == 0) return prompt;
    const long value = std::lround(number);
    prompt += u" でエラーが発生しました。 ";
    prompt += u'\r';
    prompt += u"エラー番号 ";
    prompt += value < 0 ? u'-' : u' ';
    prompt += Decimal(value < 0 ? -value : value);
    return prompt;
}

void FatalError(Context& ctx, std::u16string_view label, float number) {
    // File 1 goes first, so that no other running copy waits on a box nobody
    // has answered. Whatever the routine wrote since its open goes back: it
    // never finished. Discard cannot fail, as nothing in the fatal report may.
    ctx.file1.Discard();
    const auto prompt = FatalErrorPrompt(label, number);
    ctx.env.MsgBox(prompt, forms::msgbox::Critical, u"致命的エラー!!");
    ctx.env.End(1);
}

}  // namespace vek
