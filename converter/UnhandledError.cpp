/*
 * Picks the error box's text by the exception's type, from most to least detail: file, step and
 * reason for a FileFailure, the reason alone for a FileError, and otherwise the exception's own
 * text read as UTF-8.
 */
#include "converter/UnhandledError.h"

#include "converter/FileFailure.h"
#include "platform/Cp932.h"
#include "platform/Utf8.h"
#include "platform/forms/Types.h"

namespace vek {

void ShowUnhandledError(forms::Environment& env, const std::exception& error) {
    std::u16string prompt;
    if (const auto* failure = dynamic_cast<const FileFailure*>(&error))
        prompt = DescribeFileFailure(*failure);
    else if (const auto* fileError = dynamic_cast<const FileError*>(&error))
        prompt = u"ファイルの操作に失敗しました。\r\n" + DescribeFileErrno(fileError->Number());
    else
        prompt = u"予期しないエラーが発生しました。\r\n" + FromUtf8(error.what());
    env.MsgBox(prompt, forms::msgbox::Critical, u"Recmig32");
}

}  // namespace vek
