#include <cerrno>
#include <filesystem>
#include <functional>
#include <stdexcept>

#include "converter/FileFailure.h"
#include "converter/UnhandledError.h"
#include "tests/converter/RecmigTestSupport.h"

// The error box says in Japanese which file failed, at what, and why.
namespace vek::testing {
namespace {

struct ErrorTextCase {
    const char* what;
    // Sets the failure up before the window loads; `held` may keep a file open meanwhile.
    std::function<void(TempFolder&, RecmigContext&, BinaryFile& held)> arrange;
    bool failsWhileLoading;  // else at OK
    FileOp injectOp;         // the statement of OK that is made to fail
    int injectAtOk;          // its error number, or 0
    const char16_t* prompt;
};

class ErrorTexts : public RecmigTest, public ::testing::WithParamInterface<ErrorTextCase> {};

TEST_P(ErrorTexts, NameTheFileTheStepAndTheCause) {
    const ErrorTextCase& c = GetParam();
    folder.Write(OldName(), OldFile111());
    BinaryFile held;
    c.arrange(folder, ctx, held);
    form = std::make_unique<recmigf>(env, ctx);
    std::optional<int> end = Ends([&] { form->Load(); });
    if (!c.failsWhileLoading) {
        ASSERT_EQ(end, std::nullopt);
        if (c.injectAtOk != 0) ctx.file1.InjectFault(c.injectOp, 1, c.injectAtOk, 0);
        end = ClickOk();
    }
    EXPECT_EQ(end, 1);
    ASSERT_NO_FATAL_FAILURE(ExpectErrorBoxSaying(c.prompt));
    EXPECT_FALSE(ctx.file1.IsOpen());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ErrorTexts,
    ::testing::Values(
        ErrorTextCase{"ScoreFileHeldByAnotherProgram",
                      [](TempFolder& f, RecmigContext&, BinaryFile& held) {
                          f.Write(u"成績表.dat", Times(360, Hex("5A")));
                          held.Open(f / u"成績表.dat", OpenMode::Exclusive);
                      },
                      false, FileOp::Open, 0,
                      u"ファイル(成績表.dat)を開けませんでした。\r\n"
                      u"ほかのプログラムがこのファイルを使用中です。"},
        ErrorTextCase{"OldFileHeldByAnotherProgram",
                      [](TempFolder& f, RecmigContext&, BinaryFile& held) {
                          held.Open(f / u"vek.dat", OpenMode::ReadLock);
                      },
                      true, FileOp::Open, 0,
                      u"ファイル(vek.dat)を開けませんでした。\r\n"
                      u"ほかのプログラムがこのファイルを使用中です。"},
        // The tests may run as root, who passes every permission: the open is made to fail.
        ErrorTextCase{"NoPermission", [](TempFolder&, RecmigContext&, BinaryFile&) {}, false, FileOp::Open, EACCES,
                      u"ファイル(成績表.dat)を開けませんでした。\r\n"
                      u"このファイルを使う権限がありません。"},
        ErrorTextCase{"FullDisk",
                      [](TempFolder&, RecmigContext&, BinaryFile&) {}, false, FileOp::Put, ENOSPC,
                      u"ファイル(成績表.dat)に書き込めませんでした。\r\n"
                      u"ディスクに空きがありません。"},
        ErrorTextCase{"ScoreFileIsAFolder",
                      [](TempFolder& f, RecmigContext&, BinaryFile&) {
                          std::filesystem::create_directory(f / u"成績表.dat");
                      },
                      false, FileOp::Open, 0,
                      u"ファイル(成績表.dat)を開けませんでした。\r\n"
                      u"通常のファイルではありません。"}),
    [](const ::testing::TestParamInfo<ErrorTextCase>& info) { return std::string(info.param.what); });

// The first lines of reading and deleting. The window's read fails on its
// own by a fault at the Get (WindowSteps in StepTextTest.cpp); only the delete
// of an empty "vek.dat" cannot be made to fail through the window here.
TEST(FileFailureTexts, ReadingAndDeletingNameTheirStep) {
    const std::filesystem::path old = std::filesystem::path("/nowhere") / u"vek.dat";
    EXPECT_EQ(DescribeFileFailure(FileFailure(old, FileStep::Read, FileError(EIO, "read"))),
              u"ファイル(vek.dat)を読み込めませんでした。\r\nディスクの読み書きに失敗しました。");
    EXPECT_EQ(DescribeFileFailure(FileFailure(old, FileStep::Delete, FileError(EROFS, "delete"))),
              u"ファイル(vek.dat)を削除できませんでした。\r\nこのファイルのある場所には書き込めません。");
}

TEST(FileFailureTexts, AnUnforeseenErrorNumberIsShownWithItsNumber) {
    const std::u16string text = DescribeFileErrno(ELOOP);
    const std::u16string tail = u"(エラー番号 40)";
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    EXPECT_GT(text.size(), tail.size());
}

// Failures that carry no file still get a Japanese first line.
TEST_F(RecmigTest, OtherFailuresAreIntroducedInJapanese) {
    ShowUnhandledError(env, FileError(EACCES, "open: Permission denied"));
    ShowUnhandledError(env, std::runtime_error("bad conversion"));
    ASSERT_EQ(backend.messageBoxes.size(), 2u);
    EXPECT_EQ(backend.messageBoxes[0].prompt, u"ファイルの操作に失敗しました。\r\nこのファイルを使う権限がありません。");
    EXPECT_EQ(backend.messageBoxes[1].prompt, u"予期しないエラーが発生しました。\r\nbad conversion");
    EXPECT_EQ(backend.messageBoxes[1].title, u"Recmig32");
    EXPECT_EQ(backend.messageBoxes[1].style, 16);
}

}  // namespace
}  // namespace vek::testing
