// Every cause the error box can name, and every step on each of the two
// files with its own first line: one entry changed or dropped fails its row.
#include <cerrno>
#include <filesystem>

#include "converter/FileFailure.h"
#include "tests/converter/RecmigTestSupport.h"

namespace vek::testing {
namespace {

// Only a label: each FileFailure below is built by hand, so no file is opened under this path. The
// expected texts hold the bare file name, so a folder showing up in the message would fail the
// rows.
const std::filesystem::path Nowhere{"/nowhere"};

// --- the cause: one row per error number the box explains ---------------------

struct CauseCase {
    // Becomes the last part of the test's name, so it must be unique among the rows and made of
    // letters, digits and underscores.
    const char* name;
    FileError error;
    // The second line of the message; the first line is the same for each row and is put in front
    // by the test.
    const char16_t* why;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CauseCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const CauseCase& c, std::ostream* os) { *os << c.name; }

class CauseTexts : public ::testing::TestWithParam<CauseCase> {};

TEST_P(CauseTexts, FollowTheFirstLine) {
    const CauseCase& c = GetParam();
    // Step and file stay fixed while the cause varies, so a failing row points at the second line
    // of the text alone.
    const FileFailure failure(Nowhere / u"成績表.dat", FileStep::Open, c.error);
    EXPECT_EQ(DescribeFileFailure(failure), std::u16string(u"ファイル(成績表.dat)を開けませんでした。\r\n") + c.why);
}

// Several error numbers share one text, so the texts are named once here. DiskError is used again
// by StepTexts further down.
const char16_t* const InUse = u"ほかのプログラムがこのファイルを使用中です。";
const char16_t* const NoRight = u"このファイルを使う権限がありません。";
const char16_t* const ReadOnlyPlace = u"このファイルのある場所には書き込めません。";
const char16_t* const DiskFull = u"ディスクに空きがありません。";
const char16_t* const NotAFile = u"通常のファイルではありません。";
const char16_t* const NotFound = u"ファイルまたはフォルダが見つかりません。";
const char16_t* const DiskError = u"ディスクの読み書きに失敗しました。";
const char16_t* const ForeignLink = u"このファイルはほかのユーザーが作ったシンボリックリンクです。";
const char16_t* const SecondName = u"このファイルにはほかの名前(ハードリンク)があります。";

// The last two rows carry EACCES as well, yet expect other texts than NoRight: a Refusal given
// with the error must win over its number. EDQUOT and EFBIG count as a full disk, although the
// disk itself may still have room.
INSTANTIATE_TEST_SUITE_P(
    EveryCause, CauseTexts,
    ::testing::Values(CauseCase{"EWOULDBLOCK", FileError(EWOULDBLOCK, "open"), InUse},
                      CauseCase{"EBUSY", FileError(EBUSY, "open"), InUse},
                      CauseCase{"ETXTBSY", FileError(ETXTBSY, "open"), InUse},
                      CauseCase{"EACCES", FileError(EACCES, "open"), NoRight},
                      CauseCase{"EPERM", FileError(EPERM, "open"), NoRight},
                      CauseCase{"EROFS", FileError(EROFS, "open"), ReadOnlyPlace},
                      CauseCase{"ENOSPC", FileError(ENOSPC, "open"), DiskFull},
                      CauseCase{"EDQUOT", FileError(EDQUOT, "open"), DiskFull},
                      CauseCase{"EFBIG", FileError(EFBIG, "open"), DiskFull},
                      CauseCase{"EISDIR", FileError(EISDIR, "open"), NotAFile},
                      CauseCase{"ENXIO", FileError(ENXIO, "open"), NotAFile},
                      CauseCase{"ENODEV", FileError(ENODEV, "open"), NotAFile},
                      CauseCase{"ENOENT", FileError(ENOENT, "open"), NotFound},
                      CauseCase{"ENOTDIR", FileError(ENOTDIR, "open"), NotFound},
                      CauseCase{"EIO", FileError(EIO, "open"), DiskError},
                      CauseCase{"ForeignLink", FileError(EACCES, "open", Refusal::ForeignLink), ForeignLink},
                      CauseCase{"SecondName", FileError(EACCES, "open", Refusal::SecondName), SecondName}),
    [](const ::testing::TestParamInfo<CauseCase>& info) { return std::string(info.param.name); });

// Numbers beside those above are no cause of theirs: each shows its own number.
TEST(CauseTexts, OtherNumbersShowTheirNumber) {
    // The numbers in the tails are written out as Linux has them; ENAMETOOLONG, for one, is 36
    // there but differs on some other systems. Only the end of the text is compared, so the words
    // before the number are free to change.
    const struct {
        int errnum;
        const char16_t* tail;
    } cases[] = {{EEXIST, u"(エラー番号 17)"}, {EINVAL, u"(エラー番号 22)"}, {EMFILE, u"(エラー番号 24)"},
                 {EMLINK, u"(エラー番号 31)"}, {ENAMETOOLONG, u"(エラー番号 36)"}, {EINTR, u"(エラー番号 4)"}};
    for (const auto& c : cases) {
        const std::u16string text = DescribeFileErrno(c.errnum);
        const std::u16string tail = c.tail;
        // Guards the substr below: with a text shorter than its tail the unsigned subtraction
        // would wrap round and substr would throw. Being strictly greater, it also demands some
        // words before the number.
        ASSERT_GT(text.size(), tail.size()) << c.errnum;
        EXPECT_EQ(text.substr(text.size() - tail.size()), tail) << c.errnum;
    }
}

// --- the first line: each step on each file -------------------------------------

TEST(StepTexts, EachStepOnEachFileHasItsOwnFirstLine) {
    const struct {
        FileStep step;
        const char16_t* file;
        const char16_t* first;
    } cases[] = {
        {FileStep::Open, u"vek.dat", u"ファイル(vek.dat)を開けませんでした。"},
        {FileStep::Read, u"vek.dat", u"ファイル(vek.dat)を読み込めませんでした。"},
        {FileStep::Write, u"vek.dat", u"ファイル(vek.dat)に書き込めませんでした。"},
        {FileStep::Delete, u"vek.dat", u"ファイル(vek.dat)を削除できませんでした。"},
        {FileStep::Open, u"成績表.dat", u"ファイル(成績表.dat)を開けませんでした。"},
        {FileStep::Read, u"成績表.dat", u"ファイル(成績表.dat)を読み込めませんでした。"},
        {FileStep::Write, u"成績表.dat", u"ファイル(成績表.dat)に書き込めませんでした。"},
        {FileStep::Delete, u"成績表.dat", u"ファイル(成績表.dat)を削除できませんでした。"},
    };
    for (const auto& c : cases) {
        // EIO in each row keeps the second line constant at DiskError, so a row can fail only
        // through its step, its file name or the line break between the two lines.
        const FileFailure failure(Nowhere / c.file, c.step, FileError(EIO, "step"));
        EXPECT_EQ(DescribeFileFailure(failure), std::u16string(c.first) + u"\r\n" + DiskError)
            << static_cast<int>(c.step);
    }
}

// --- the same steps failing in the window -----------------------------------------

// A statement of file 1 made to fail, while loading (on "vek.dat") or at OK
// (on "成績表.dat"). Deleting an empty "vek.dat" is no statement of file 1
// and cannot be refused to the root the tests may run as: its first line is
// covered by StepTexts above.
struct WindowStepCase {
    const char* name;
    // Chooses when the fault is set: before the load, where file 1 is "vek.dat", or between load
    // and OK, where it is "成績表.dat".
    bool whileLoading;
    FileOp op;
    int errnum;
    // The whole text of the box, both lines, so a right cause under a wrong step still fails.
    const char16_t* prompt;
};

void PrintTo(const WindowStepCase& c, std::ostream* os) { *os << c.name; }

// RecmigTest already brings the ::testing::Test base, so the parameter comes from
// WithParamInterface; TestWithParam would add a second Test base.
class WindowSteps : public RecmigTest, public ::testing::WithParamInterface<WindowStepCase> {};

TEST_P(WindowSteps, EndInTheBoxNamingTheFileAndStep) {
    const WindowStepCase& c = GetParam();
    folder.Write(OldName(), OldFile111());
    // Construction and load are separate steps here, so that a fault can be set between them.
    form = std::make_unique<recmigf>(env, ctx);
    if (c.whileLoading) ctx.file1.InjectFault(c.op, 1, c.errnum, 0);
    std::optional<int> end = Ends([&] { form->Load(); });
    if (!c.whileLoading) {
        // The load must come through without ending the program; otherwise the exit status checked
        // below would belong to the wrong stage.
        ASSERT_EQ(end, std::nullopt);
        // Set only now because the load opens and closes file 1 too. Set earlier, the fault of
        // ScoreFileOpen would strike "vek.dat" and the box would name the wrong file.
        ctx.file1.InjectFault(c.op, 1, c.errnum, 0);
        end = ClickOk();
    }
    EXPECT_EQ(end, 1);
    // A fatal failure inside the helper returns from the helper only; this wrapper ends the test
    // as well.
    ASSERT_NO_FATAL_FAILURE(ExpectErrorBoxSaying(c.prompt));
    // Whichever statement failed, even the close itself, file 1 must end up closed and the old
    // file must keep its bytes.
    EXPECT_FALSE(ctx.file1.IsOpen());
    EXPECT_EQ(folder.Read(OldName()), OldFile111());
}

// A failing Length or Close has no wording of its own: it is told as the work the file was open
// for. So a failed Close says "could not read" for "vek.dat" but "could not write" for "成績表.dat".
INSTANTIATE_TEST_SUITE_P(
    EveryStatement, WindowSteps,
    ::testing::Values(
        WindowStepCase{"OldFileOpen", true, FileOp::Open, EACCES,
                       u"ファイル(vek.dat)を開けませんでした。\r\nこのファイルを使う権限がありません。"},
        WindowStepCase{"OldFileLength", true, FileOp::Length, EIO,
                       u"ファイル(vek.dat)を読み込めませんでした。\r\nディスクの読み書きに失敗しました。"},
        WindowStepCase{"OldFileGet", true, FileOp::Get, EIO,
                       u"ファイル(vek.dat)を読み込めませんでした。\r\nディスクの読み書きに失敗しました。"},
        WindowStepCase{"OldFileClose", true, FileOp::Close, EBUSY,
                       u"ファイル(vek.dat)を読み込めませんでした。\r\nほかのプログラムがこのファイルを使用中です。"},
        WindowStepCase{"ScoreFileOpen", false, FileOp::Open, EROFS,
                       u"ファイル(成績表.dat)を開けませんでした。\r\nこのファイルのある場所には書き込めません。"},
        WindowStepCase{"ScoreFilePut", false, FileOp::Put, EDQUOT,
                       u"ファイル(成績表.dat)に書き込めませんでした。\r\nディスクに空きがありません。"},
        WindowStepCase{"ScoreFileClose", false, FileOp::Close, EFBIG,
                       u"ファイル(成績表.dat)に書き込めませんでした。\r\nディスクに空きがありません。"}),
    [](const ::testing::TestParamInfo<WindowStepCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vek::testing
