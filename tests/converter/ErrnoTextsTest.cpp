// Why a file failed, as the converter's error box words it.
#include <locale.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "converter/FileFailure.h"
#include "tests/support/TempFolder.h"

namespace vek::testing {
namespace {

// Checks the text that explains a failed file operation, first from an error number alone and then
// from a whole FileFailure. DescribeFileErrno is given numbers directly, so no file has to fail,
// while DescribeFileFailure gets real entries in a temporary folder because what stands at the
// path can override the number. The constants here are the expected wordings, shared by the tests.
const std::u16string InUse = u"ほかのプログラムがこのファイルを使用中です。";
const std::u16string NoRight = u"このファイルを使う権限がありません。";
const std::u16string ReadOnlyPlace = u"このファイルのある場所には書き込めません。";
const std::u16string DiskFull = u"ディスクに空きがありません。";
const std::u16string NotRegular = u"通常のファイルではありません。";
const std::u16string NotFound = u"ファイルまたはフォルダが見つかりません。";
const std::u16string DiskFailed = u"ディスクの読み書きに失敗しました。";

TEST(ErrnoTexts, EveryNumberOfAGroupGetsItsGroupsText) {
    const struct {
        int errnum;
        const std::u16string& text;
    } cases[] = {
        {EWOULDBLOCK, InUse}, {EBUSY, InUse},    {ETXTBSY, InUse},       {EACCES, NoRight},
        {EPERM, NoRight},     {EROFS, ReadOnlyPlace}, {ENOSPC, DiskFull}, {EDQUOT, DiskFull},
        {EFBIG, DiskFull},    {EISDIR, NotRegular}, {ENXIO, NotRegular}, {ENODEV, NotRegular},
        {ENOENT, NotFound},   {ENOTDIR, NotFound},  {EIO, DiskFailed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.errnum);
        EXPECT_EQ(DescribeFileErrno(c.errnum), c.text);
    }
}

// Without the system's own Japanese text for a number, the box says it did not expect it.
TEST(ErrnoTexts, AnUnforeseenNumberWithoutASystemTextIsCalledUnexpected) {
    // A null result means the locale is not installed; the check for a system text is then passed
    // over and the fallback wording is expected. The text is copied into a string before the
    // locale is freed.
    const locale_t japanese = ::newlocale(LC_MESSAGES_MASK | LC_CTYPE_MASK, "ja_JP.UTF-8", nullptr);
    if (japanese != nullptr) {
        const std::string system = ::strerror_l(ELOOP, japanese);
        ::freelocale(japanese);
        // Japanese in UTF-8 consists of bytes from 0x80 up, such as 0xE3. Read as signed char that
        // byte would be -29 and never pass the comparison, hence unsigned char.
        for (const unsigned char c : system)
            if (c >= 0x80) GTEST_SKIP() << "this system words ELOOP in Japanese itself";
    }
    EXPECT_EQ(DescribeFileErrno(ELOOP), u"予期しないエラーです。(エラー番号 40)");
}

// What stands at the path decides before the error number: anything but a
// regular file is named as such, whatever number its open failed with.
TEST(ErrnoTexts, SomethingOtherThanARegularFileIsNamedWhateverTheNumber) {
    TempFolder folder;
    const struct {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
        const std::u16string& text;
    } cases[] = {
        {"RegularFile", [](const std::filesystem::path& p) { std::ofstream(p) << "x"; }, NoRight},
        {"Missing", [](const std::filesystem::path&) {}, NoRight},
        {"Fifo", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0666), 0); }, NotRegular},
        {"Folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }, NotRegular},
        {"LinkToNothing",
         [](const std::filesystem::path& p) { std::filesystem::create_symlink(p.parent_path() / "gone", p); },
         NoRight},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case has its own file name, so the entries can share one folder without clashing.
        const std::filesystem::path path = folder / (std::string(c.what) + ".dat");
        c.make(path);
        // The number is EACCES in every case, though nothing was opened. NoRight therefore shows
        // that the number decided, as for a missing file or a dangling link, and NotRegular that
        // the kind of entry did.
        const FileFailure failure(path, FileStep::Open, FileError(EACCES, "open"));
        const std::u16string file = u"ファイル(" + path.filename().u16string() + u")を開けませんでした。\r\n";
        EXPECT_EQ(DescribeFileFailure(failure), file + c.text);
    }
}

}  // namespace
}  // namespace vek::testing
