// Recmig32's program around its window: the exit status and file 1 at the end.
#include <stdexcept>

#include "converter/RunRecmig.h"
#include "tests/converter/RecmigTestSupport.h"

namespace vek::testing {
namespace {

TEST_F(RecmigTest, AFailureThatEscapesTheWindowShowsTheBoxAndExitsWith1) {
    folder.Write(OldName(), OldFile111());
    bool outerHookRan = false;
    env.BeforeEnd = [&] { outerHookRan = true; };
    backend.onModal = [&](forms::Form&) {
        ctx.file1.Open(folder / NewName(), OpenMode::Exclusive);
        throw std::runtime_error("the window broke");
    };
    EXPECT_EQ(Ends([&] { EXPECT_EQ(RunRecmig(env, ctx), 1); }), std::nullopt);
    // The run's own hook is gone again: the one before it is back.
    ASSERT_TRUE(env.BeforeEnd);
    env.BeforeEnd();
    EXPECT_TRUE(outerHookRan);
    ASSERT_EQ(backend.messageBoxes.size(), 1u);
    EXPECT_EQ(backend.messageBoxes[0].prompt, u"予期しないエラーが発生しました。\r\nthe window broke");
    EXPECT_EQ(backend.messageBoxes[0].title, u"Recmig32");
    EXPECT_FALSE(ctx.file1.IsOpen());
}

// Whatever ends the program while file 1 is open puts back what was written
// since its open and releases it; once the run is over the hook is gone.
TEST_F(RecmigTest, AnEndWhileFile1IsOpenPutsItBackAndReleasesIt) {
    const auto before = Times(360, Hex("5A"));
    folder.Write(OldName(), OldFile111());
    folder.Write(NewName(), before);
    backend.onModal = [&](forms::Form&) {
        ctx.file1.Open(folder / NewName(), OpenMode::Exclusive);
        ctx.file1.Put(1, Times(360, Hex("A5")));
        env.End(0);
    };
    EXPECT_EQ(Ends([&] { RunRecmig(env, ctx); }), 0);
    EXPECT_FALSE(ctx.file1.IsOpen());
    EXPECT_EQ(folder.Read(NewName()), before);
}

TEST_F(RecmigTest, TheWindowIsAFixedBoxWithItsOwnButtonsOnly) {
    folder.Write(OldName(), OldFile111());
    Load();
    EXPECT_EQ(form->Caption(), u"データコンバート");
    EXPECT_EQ(form->cmd_Ok.Caption(), u"OK");
    EXPECT_EQ(form->cmd_Cancel.Caption(), u"ｷｬﾝｾﾙ");
    EXPECT_FALSE(form->ControlBox());
    EXPECT_EQ(form->GetBorderStyle(), forms::BorderStyle::FixedSingle);
    EXPECT_LT(form->cmd_Ok.TabIndex(), form->cmd_Cancel.TabIndex());
}

}  // namespace
}  // namespace vek::testing
