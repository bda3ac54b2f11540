#pragma once
// The Draw dialog: how many cards each stacked Draw card makes the next
// player take. Shown when a game starts.
#include "core/Context.h"
#include "platform/forms/Control.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Form.h"

namespace vek {

class frm_Draw : public forms::Form {
public:
    // `owner` is the main window, on which the dialog centres.
    frm_Draw(Context& ctx, forms::Form& owner);

    forms::ControlArray<forms::OptionButton> opt_Draw;  // 0..3: one to four cards
    forms::CommandButton cmd_Ok;

    void Form_Load() override;

private:
    void cmd_Ok_Click();

    Context& ctx_;
    forms::Form& owner_;
};

}  // namespace vek
