#pragma once
// The score sheet: the four players' points in rounds 1 to 5 and their totals.
#include "core/Context.h"
#include "platform/forms/Control.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Form.h"
#include "platform/forms/Picture.h"

namespace vek {

class frm_Score : public forms::Form {
public:
    // `owner` is the main window, on which the sheet centres; `icon` is the program's icon.
    frm_Score(Context& ctx, forms::Form& owner, forms::Picture icon);

    forms::Label lbl_Name0, lbl_Name1, lbl_Name2, lbl_Name3;
    // Rows 0..4: rounds 1..5.
    forms::ControlArray<forms::Label> lbl_Point0, lbl_Point1, lbl_Point2, lbl_Point3;
    forms::Line Line1;
    forms::Label lbl_Kei0, lbl_Kei1, lbl_Kei2, lbl_Kei3;
    forms::CommandButton cmd_Ok;

    // Column c (0..3) is player c + 1.
    forms::Label& lbl_Name(int c);
    forms::ControlArray<forms::Label>& lbl_Point(int c);
    forms::Label& lbl_Kei(int c);

    void Form_Load() override;

private:
    Context& ctx_;
    forms::Form& owner_;
};

}  // namespace vek
