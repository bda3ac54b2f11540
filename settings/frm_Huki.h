#pragma once
// The balloon dialog: one switch for each of the eight speech balloons.
#include "core/Context.h"
#include "platform/forms/Control.h"
#include "platform/forms/Form.h"

namespace vek {

class frm_Huki : public forms::Form {
public:
    // `owner` is the main window, on which the dialog centres.
    frm_Huki(Context& ctx, forms::Form& owner);

    forms::CheckBox chk_Draw, chk_Rev, chk_Skip, chk_Col, chk_ColDraw;
    forms::CheckBox chk_Reach, chk_Win, chk_Err;
    forms::CommandButton cmd_Ok;

    void Form_Load() override;

private:
    void cmd_Ok_Click();

    Context& ctx_;
    forms::Form& owner_;
};

}  // namespace vek
