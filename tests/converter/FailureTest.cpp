#include <cerrno>

#include "converter/RunRecmig.h"
#include "tests/converter/RecmigTestSupport.h"

namespace vek::testing {
namespace {

void ExpectErrorBox(const forms::HeadlessBackend& backend) {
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
    EXPECT_EQ(Ends([&] { form->Load(); }), 1);
    ExpectErrorBox(backend);
    other.Close();
    EXPECT_EQ(folder.Read(OldName()), OldFile111());
    EXPECT_EQ(FilesInFolder(), (std::set<std::string>{"vek.dat"}));
}

// A write that fails leaves "成績表.dat" as it was: a file the open created
// stays empty, a short one keeps its length, a long one every byte.
TEST_F(RecmigTest, AFailedWriteLeavesTheScoreFileWhole) {
    const std::optional<std::vector<std::uint8_t>> olds[] = {
        std::nullopt,
        Times(100, Hex("C3")),
        Cat({Times(360, Hex("C3")), Hex("01020304")}),
    };
    enum class FailAt { Put, Close };
    for (const FailAt at : {FailAt::Put, FailAt::Close}) {
        for (const auto& old : olds) {
            SCOPED_TRACE(old ? old->size() : 0);
            backend.messageBoxes.clear();
            std::filesystem::remove(folder / NewName());
            if (old) folder.Write(NewName(), *old);
            folder.Write(OldName(), OldFile111());
            RecmigContext run(folder.Path());
            if (at == FailAt::Put) {
                // Torn: part of a record reaches the file, then the write fails.
                run.beforePut = [](BinaryFile& f) {
                    f.Put(1, Times(200, Hex("EE")));
                    f.InjectFaults(1, ENOSPC);
                };
            } else {
                run.beforeClose = [](BinaryFile& f) { f.InjectFaults(1, EIO); };
            }
            recmigf window(env, run);
            window.Load();
            EXPECT_EQ(Ends([&] { window.cmd_Ok.RaiseClick(); }), 1);
            ExpectErrorBox(backend);
            EXPECT_EQ(folder.Read(NewName()), old.value_or(std::vector<std::uint8_t>{}));
            EXPECT_FALSE(run.file1.IsOpen());
        }
    }
}

TEST_F(RecmigTest, RunRecmigShowsTheWindowAndEndsThroughIt) {
    folder.Write(OldName(), OldFile111());
    backend.onModal = [&](forms::Form& shown) {
        ASSERT_EQ(shown.Name(), "recmigf");
        pump.Post([&shown] { static_cast<recmigf&>(shown).cmd_Ok.RaiseClick(); });
    };
    EXPECT_EQ(Ends([&] { RunRecmig(env, folder.Path()); }), 0);
    EXPECT_EQ(folder.Read(NewName()), NewFileOf111());
}

TEST_F(RecmigTest, AFailureUnderRunRecmigReleasesTheScoreFile) {
    folder.Write(OldName(), OldFile111());
    // The write fails, then the close after the undo.
    ctx.beforePut = [](BinaryFile& f) { f.InjectFaults(2, EIO); };
    backend.onModal = [&](forms::Form& shown) {
        pump.Post([&shown] { static_cast<recmigf&>(shown).cmd_Ok.RaiseClick(); });
    };
    EXPECT_EQ(Ends([&] { RunRecmig(env, ctx); }), 1);
    ExpectErrorBox(backend);
    BinaryFile game;
    EXPECT_NO_THROW(game.Open(folder / NewName(), OpenMode::Exclusive));
    EXPECT_EQ(game.Length(), 0);
}

}  // namespace
}  // namespace vek::testing
