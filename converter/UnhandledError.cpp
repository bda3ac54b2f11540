#include "converter/UnhandledError.h"

#include "platform/Cp932.h"
#include "platform/Utf8.h"
#include "platform/forms/Types.h"

namespace vek {

void ShowUnhandledError(forms::Environment& env, const std::exception& error) {
    env.MsgBox(FromUtf8(error.what()), forms::msgbox::Critical, u"Recmig32");
}

}  // namespace vek
