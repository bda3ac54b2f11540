#pragma once
// What the settings dialogs share in their look.
#include "platform/forms/Form.h"
#include "platform/forms/Types.h"

namespace vek {

// The toolkit's own font, for dialogs and controls that choose none.
inline forms::Font ToolkitFont() { return forms::Font{u"ＭＳ Ｐゴシック", 9}; }

// A fixed frame with no close box, system menu or minimise and maximise
// buttons: OK is the only way out.
inline void SetFixedDialog(forms::Form& form, int width, int height) {
    form.SetBorderStyle(forms::BorderStyle::FixedSingle);
    form.SetControlBox(false);
    form.SetMinButton(false);
    form.SetMaxButton(false);
    form.SetSize(width, height);
}

}  // namespace vek
