#pragma once
// The name dialog: asks for the name the person plays under, once per run.
#include "core/Context.h"
#include "platform/forms/Control.h"
#include "platform/forms/Form.h"

namespace vek {

class frm_Name : public forms::Form {
public:
    // `owner` is the main window, on which the dialog centres.
    frm_Name(Context& ctx, forms::Form& owner);

    forms::TextBox txt_Name;
    forms::CommandButton cmd_Ok;

    void Form_Load() override;

private:
    void txt_Name_KeyPress(int& keyAscii);
    void cmd_Ok_Click();

    Context& ctx_;
    forms::Form& owner_;
};

}  // namespace vek
