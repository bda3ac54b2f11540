/*
 * Makes the converter fail through files held open elsewhere or faults injected into the context's
 * file, then checks the exit code, the error box and what is left on disk. Failures end with code
 * 1 after one box, and the score file must keep its earlier contents and be released. The last two
 * tests enter through RunRecmig instead of driving the window directly, so they press OK from a
 * posted message while the window is modal.
 */
#include <cerrno>

#include "converter/RunRecmig.h"
#include "tests/converter/RecmigTestSupport.h"

namespace vek::testing {
namespace {

void ExpectErrorBox(const forms::HeadlessBackend& backend) {
    // Must be fatal, since the next lines index the first box. It returns from this helper only,
    // and the calling test goes on.
    ASSERT_EQ(backend.messageBoxes.size(), 1u);
    EXPECT_EQ(backend.messageBoxes[0].style, 16);
    EXPECT_EQ(backend.messageBoxes[0].title, u"Recmig32");
    EXPECT_FALSE(backend.messageBoxes[0].prompt.empty());
}

TEST_F(RecmigTest, AHeldScoreFileEndsInTheErrorBoxAndStaysAsItWas) {
    const auto before = Cat({Times(360, Hex("5A")), Hex("0A0B0C")});
    folder.Write(OldName(), OldFile111());
    folder.Write(NewName(), before);
    BinaryFile game;
    game.Open(folder / NewName(), OpenMode::Exclusive);
    Load();
    EXPECT_EQ(ClickOk(), 1);
    ExpectErrorBox(backend);
    game.Close();
    EXPECT_EQ(folder.Read(NewName()), before);
}

TEST_F(RecmigTest, AHeldOldFileEndsInTheErrorBoxWhileLoading) {
    folder.Write(OldName(), OldFile111());
    BinaryFile other;
    other.Open(folder / OldName(), OpenMode::ReadLock);
    form = std::make_unique<recmigf>(env, ctx);
    // The failure comes during loading, so the load itself runs inside Ends to catch the exit
    // code; OK is never reached.
    EXPECT_EQ(Ends([&] { form->Load(); }), 1);
    ExpectErrorBox(backend);
    other.Close();
    EXPECT_EQ(folder.Read(OldName()), OldFile111());
    EXPECT_EQ(FilesInFolder(), (std::set<std::string>{"vek.dat"}));
}

// A write that fails leaves "成績表.dat" as the open found it: a file the
// open created stays empty, a short one keeps its length, a long one every
// byte. The error box comes once the file is released.
struct WriteFault {
    const char* name;
    FileOp op;
    int errnum;
    std::size_t landed;  // of a torn Put: the bytes that reach the file first
};

struct OldScoreFile {
    const char* name;
    // nullopt means that no score file exists before the run, unlike a file with no bytes.
    std::optional<std::vector<std::uint8_t>> bytes;
};

class ConverterWriteFault : public RecmigTest,
                            public ::testing::WithParamInterface<std::tuple<WriteFault, OldScoreFile>> {};

TEST_P(ConverterWriteFault, LeavesTheScoreFileAsItWas) {
    const auto& [fault, old] = GetParam();
    if (old.bytes) folder.Write(NewName(), *old.bytes);
    folder.Write(OldName(), OldFile111());
    Load();
    // Set after loading, so that the fault hits the first such operation of the OK step.
    ctx.file1.InjectFault(fault.op, 1, fault.errnum, fault.landed);
    bool releasedDuringTheBox = false;
    backend.onMessageBox = [&](const forms::MessageBoxRequest&) {
        BinaryFile other;
        // An exclusive open succeeds only if the converter no longer holds the file. Trying it
        // inside the callback proves the release came before the box, not merely before the
        // program ended.
        releasedDuringTheBox = other.OpenExisting(folder / NewName(), OpenMode::Exclusive);
        return forms::msgbox::Ok;
    };
    EXPECT_EQ(ClickOk(), 1);
    ExpectErrorBox(backend);
    EXPECT_TRUE(releasedDuringTheBox);
    EXPECT_FALSE(ctx.file1.IsOpen());
    // For "Missing" the expected content is empty: the file created by the open stays, with no
    // bytes in it.
    EXPECT_EQ(folder.Read(NewName()), old.bytes.value_or(std::vector<std::uint8_t>{}));
    EXPECT_EQ(folder.Read(OldName()), OldFile111());
}

// Two faults with four starting files give eight tests. The 200 torn bytes reach past the end of
// Short100, so it must be cut back to 100, while in Whole360 and Long364 they overwrite old bytes
// that must be put back. FailedClose reports its error after the write, so there the restored
// range can be the full 360 bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConverterWriteFault,
    ::testing::Combine(::testing::Values(WriteFault{"TornWrite", FileOp::Put, ENOSPC, 200},
                                         WriteFault{"FailedClose", FileOp::Close, EIO, 0}),
                       ::testing::Values(OldScoreFile{"Missing", std::nullopt},
                                         OldScoreFile{"Short100", Times(100, Hex("C3"))},
                                         OldScoreFile{"Whole360", Times(360, Hex("C3"))},
                                         OldScoreFile{"Long364",
                                                      Cat({Times(360, Hex("C3")), Hex("01020304")})})),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

TEST_F(RecmigTest, RunRecmigShowsTheWindowAndEndsThroughIt) {
    folder.Write(OldName(), OldFile111());
    backend.onModal = [&](forms::Form& shown) {
        ASSERT_EQ(shown.Name(), "recmigf");
        // RunRecmig does not return while the window is up, so the click is queued for the message
        // loop to deliver.
        pump.Post([&shown] { static_cast<recmigf&>(shown).cmd_Ok.RaiseClick(); });
    };
    EXPECT_EQ(Ends([&] { RunRecmig(env, folder.Path()); }), 0);
    EXPECT_EQ(folder.Read(NewName()), NewFileOf111());
}

TEST_F(RecmigTest, AFailureUnderRunRecmigReleasesTheScoreFile) {
    folder.Write(OldName(), OldFile111());
    backend.onModal = [&](forms::Form& shown) {
        // The window has loaded: the next write tears, then fails.
        ctx.file1.InjectFault(FileOp::Put, 1, EIO, 17);
        pump.Post([&shown] { static_cast<recmigf&>(shown).cmd_Ok.RaiseClick(); });
    };
    // Passing the fixture's context, not a path, lets the callback reach the same file1 that the
    // converter writes with.
    EXPECT_EQ(Ends([&] { RunRecmig(env, ctx); }), 1);
    ExpectErrorBox(backend);
    BinaryFile game;
    EXPECT_NO_THROW(game.Open(folder / NewName(), OpenMode::Exclusive));
    // There was no score file before, so the 17 bytes that landed must be gone, leaving the
    // created file empty.
    EXPECT_EQ(game.Length(), 0);
}

}  // namespace
}  // namespace vek::testing
