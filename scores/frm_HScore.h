#pragma once
// The high-score window: the 10 best and 5 worst game totals of "成績表.dat".
#include "core/Context.h"
#include "platform/forms/Control.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Form.h"
#include "platform/forms/Picture.h"

namespace vek {

class frm_HScore : public forms::Form {
public:
    // `owner` is the main window, on which the window centres; `icon` is the program's icon.
    frm_HScore(Context& ctx, forms::Form& owner, forms::Picture icon);

    // "最高点" over rows 0..9, "最低点" over rows 0..4.
    forms::Label Label1;
    forms::ControlArray<forms::Label> lbl_MaxNo, lbl_MaxName, lbl_MaxYmd, lbl_MaxTen;
    forms::Label Label2;
    forms::ControlArray<forms::Label> lbl_MinNo, lbl_MinName, lbl_MinYmd, lbl_MinTen;
    forms::CommandButton cmd_Ok;

    // Reads the score file (open only meanwhile) and fills both tables.
    void Form_Load() override;

private:
    Context& ctx_;
    forms::Form& owner_;
};

}  // namespace vek
