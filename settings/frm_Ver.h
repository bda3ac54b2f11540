#pragma once
// The version dialog: the program's icon, name and version, and its legal notice.
#include "core/Context.h"
#include "platform/forms/Control.h"
#include "platform/forms/Form.h"
#include "platform/forms/Picture.h"

namespace vek {

class frm_Ver : public forms::Form {
public:
    // `owner` is the main window, on which the dialog centres; `icon` is the
    // program's icon, shown in Image1 (none leaves the image empty).
    frm_Ver(Context& ctx, forms::Form& owner, forms::Picture icon = forms::NoPicture);

    forms::Image Image1;
    forms::Label lbl_Ver;
    forms::Label lbl_Copyright;
    forms::Line Line1;
    forms::CommandButton cmd_Ok;

    void Form_Load() override;

private:
    Context& ctx_;
    forms::Form& owner_;
};

// "<file description> Ver<major>.<minor>.<revision>", plain decimal numbers.
std::u16string VersionLine(std::u16string_view fileDescription, int major, int minor, int revision);

}  // namespace vek
