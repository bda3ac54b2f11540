#pragma once
// Recmig32's one window: tells what "vek.dat" holds and converts it on OK.
#include <cstdint>
#include <string_view>

#include "converter/RecmigContext.h"
#include "platform/forms/Control.h"
#include "platform/forms/Form.h"

namespace vek {

class recmigf : public forms::Form {
public:
    recmigf(forms::Environment& env, RecmigContext& ctx);

    forms::Label lbl_Mess;
    forms::CommandButton cmd_Ok;
    forms::CommandButton cmd_Cancel;

    // Enters an old best entry into the new best table, its name cut to 14
    // characters. The entry is carried over, not retyped: its bytes come along.
    void SetRecord(const OldName& na, const OldYmd& ym, std::int16_t te);

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void cmd_Ok_Click();
    void cmd_Cancel_Click();

private:
    RecmigContext& ctx_;
};

}  // namespace vek
