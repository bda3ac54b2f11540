/*
 * Turns a failed file statement into the two-line Japanese text of the error box. The FileFailure
 * constructor gathers the facts when the failure is caught, including what stands at the path at
 * that moment. DescribeFileFailure later builds the text from those stored facts without looking
 * at the path again, and falls back on DescribeFileErrno when neither a refusal nor the file's
 * type explains the failure.
 */
#include "converter/FileFailure.h"

#include <locale.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/NumberText.h"
#include "platform/Utf8.h"

namespace vek {

namespace {

bool StandsAsSomethingElse(const std::filesystem::path& path) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    // Symbolic links are followed, so a link to a regular file gives false; so does a missing path
    // or a failed query, which leaves the error number to explain.
    return !ec && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status);
}

// The C library's own Japanese text, where its Japanese messages are installed.
std::u16string SystemJapaneseText(int errnum) {
    const locale_t japanese = ::newlocale(LC_MESSAGES_MASK | LC_CTYPE_MASK, "ja_JP.UTF-8", nullptr);
    if (japanese == nullptr) return {};
    // Copied before freelocale, because the returned text may not outlive the locale.
    std::string text = ::strerror_l(errnum, japanese);
    ::freelocale(japanese);
    // A byte of 0x80 or more is non-ASCII UTF-8, taken as the sign of a translated message.
    for (const unsigned char c : text)
        if (c >= 0x80) return FromUtf8(text) + u"。";
    return {};  // untranslated: the English text would tell the player nothing
}

}  // namespace

FileFailure::FileFailure(const std::filesystem::path& path, FileStep step, const FileError& error)
    : std::runtime_error(error.what()),
      path_(path),
      step_(step),
      errnum_(error.Number()),
      notRegular_(StandsAsSomethingElse(path)),
      refusal_(error.Refused()) {}

std::u16string DescribeFileErrno(int errnum) {
    switch (errnum) {
        case EWOULDBLOCK:
        case EBUSY:
        case ETXTBSY:
            return u"ほかのプログラムがこのファイルを使用中です。";
        case EACCES:
        case EPERM:
            return u"このファイルを使う権限がありません。";
        case EROFS:
            return u"このファイルのある場所には書き込めません。";
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return u"ディスクに空きがありません。";
        case EISDIR:
        case ENXIO:
        case ENODEV:
            return u"通常のファイルではありません。";
        case ENOENT:
        case ENOTDIR:
            return u"ファイルまたはフォルダが見つかりません。";
        case EIO:
            return u"ディスクの読み書きに失敗しました。";
        default:
            break;
    }
    // Other errors keep their number in the text: EMFILE, 24 on Linux, without Japanese messages
    // gives 予期しないエラーです。(エラー番号 24).
    std::u16string text = SystemJapaneseText(errnum);
    if (text.empty()) text = u"予期しないエラーです。";
    return text + u"(エラー番号 " + Decimal(errnum) + u")";
}

std::u16string DescribeFileFailure(const FileFailure& failure) {
    const std::u16string file = u"ファイル(" + failure.Path().filename().u16string() + u")";
    std::u16string what;
    switch (failure.Step()) {
        case FileStep::Open:
            what = file + u"を開けませんでした。";
            break;
        case FileStep::Read:
            what = file + u"を読み込めませんでした。";
            break;
        case FileStep::Write:
            what = file + u"に書き込めませんでした。";
            break;
        case FileStep::Delete:
            what = file + u"を削除できませんでした。";
            break;
    }
    std::u16string why;
    // The order matters: a directory that failed with EACCES is reported as not a regular file,
    // not as a missing permission.
    if (failure.Refused() == Refusal::ForeignLink)
        why = u"このファイルはほかのユーザーが作ったシンボリックリンクです。";
    else if (failure.Refused() == Refusal::SecondName)
        why = u"このファイルにはほかの名前(ハードリンク)があります。";
    else if (failure.NotARegularFile())
        why = u"通常のファイルではありません。";
    else
        why = DescribeFileErrno(failure.Number());
    return what + u"\r\n" + why;
}

}  // namespace vek
