#pragma once
// The opponents dialog: the names of the three computer players.
#include "core/Context.h"
#include "platform/forms/Control.h"
#include "platform/forms/Form.h"

namespace vek {

class frm_Player : public forms::Form {
public:
    // `owner` is the main window, on which the dialog centres.
    frm_Player(Context& ctx, forms::Form& owner);

    forms::TextBox txt_PlayerName1;  // player 2, left
    forms::TextBox txt_PlayerName2;  // player 3, top
    forms::TextBox txt_PlayerName3;  // player 4, right
    forms::CommandButton cmd_Ok;

    void Form_Load() override;

private:
    void cmd_Ok_Click();

    Context& ctx_;
    forms::Form& owner_;
};

}  // namespace vek
