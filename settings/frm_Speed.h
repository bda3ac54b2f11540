#pragma once
// The speed dialog: the pile movement on a draw, the computer's thinking time
// and the balloon display time.
#include "core/Context.h"
#include "platform/forms/Control.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Form.h"

namespace vek {

class frm_Speed : public forms::Form {
public:
    // `owner` is the main window, on which the dialog centres.
    frm_Speed(Context& ctx, forms::Form& owner);

    forms::CheckBox chk_Yama;
    forms::Frame fra_Comp;
    forms::ControlArray<forms::OptionButton> opt_Comp;  // 0 slow, 1 standard, 2 fast
    forms::Frame fra_Huki;
    forms::ControlArray<forms::OptionButton> opt_Huki;  // 0 slow, 1 standard, 2 fast
    forms::CommandButton cmd_Ok;

    void Form_Load() override;

private:
    void cmd_Ok_Click();

    Context& ctx_;
    forms::Form& owner_;
};

}  // namespace vek
