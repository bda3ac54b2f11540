/*
 * Checks the routines for trimming names, drawing random numbers, waiting and ending the program
 * on an error. Time comes from a VirtualPump and message boxes go to a headless backend, so waits
 * and fatal boxes need no screen or user. FileRetry counts failed opens in RetrySu; once its limit
 * is passed, the fatal box appears and ProgramEnded is thrown.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <set>

#include "core/Helpers.h"
#include "platform/ProgramEnd.h"
#include "platform/VirtualPump.h"
#include "platform/forms/HeadlessBackend.h"
#include "records/TrimSpace.h"
#include "tests/support/TempFolder.h"

namespace vek {
namespace {

// U+2020 and U+3020 share bytes with the blanks U+0020 and U+3000, so a trim that compared only
// half a code unit would wrongly cut them. A tab is not trimmed either.
TEST(TrimSpace, RemovesOnlyTrailingBlanksNulsAndIdeographicBlanks) {
    const struct {
        std::u16string in, out;
    } cases[] = {
        {std::u16string(u"abc  ") + u'\0' + u"\u3000", u"abc"},
        {u"  abc", u"  abc"},
        {u"a b\u3000c ", u"a b\u3000c"},
        {std::u16string(14, u' '), u""},
        {u"", u""},
        {u"abc\u2020", u"abc\u2020"},
        {u"abc\u3020", u"abc\u3020"},
        {u"abc\t", u"abc\t"},
        {std::u16string(u"\0\0", 2), u""},
    };
    for (const auto& c : cases) EXPECT_EQ(TrimSpace(c.in), c.out);
}

// A bound n gives 0 to n - 1, so 1 leaves only 0, and a bound of 0 also gives 0. The set shows
// that all four values of bound 4 turn up.
TEST(GetRandom, StaysBelowItsBound) {
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        EXPECT_EQ(GetRandom(random, 0), 0);
        EXPECT_EQ(GetRandom(random, 1), 0);
        const int r = GetRandom(random, 4);
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 3);
        seen.insert(r);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
}

// The wait starts half a second before midnight and ends near 00:00:00.4 on the 22nd. Time of day
// drops back to 0 in between, so the test measures the wait on Monotonic.
TEST(WaitTime, EndsAfterItsTimeAcrossMidnight) {
    VirtualPump pump(DateTime{2026, 12, 21, 23, 59, 59.5});
    const double start = pump.Monotonic();
    WaitTime(pump, 0.9f);
    const double waited = pump.Monotonic() - start;
    EXPECT_GE(waited, 0.85);
    EXPECT_LT(waited, 1.0);
    EXPECT_EQ(pump.Now().day, 22);
}

// The posted job stays queued through the zero wait and runs in the 0.1 second one.
TEST(WaitTime, ZeroReturnsWithoutProcessingEvents) {
    VirtualPump pump;
    bool ran = false;
    pump.Post([&] { ran = true; });
    WaitTime(pump, 0);
    EXPECT_FALSE(ran);
    WaitTime(pump, 0.1f);
    EXPECT_TRUE(ran);
}

// Number 0 gives the bare routine name. A positive number has a blank where a negative one has its
// minus sign, hence two blanks before 53 and one before -5.
TEST(FatalError, PromptForZeroPositiveAndNegativeNumbers) {
    EXPECT_EQ(FatalErrorPrompt(u"ReadConf", 0), u"ReadConf");
    EXPECT_EQ(FatalErrorPrompt(u"ReadConf", 53), u"ReadConf でエラーが発生しました。 \rエラー番号  53");
    EXPECT_EQ(FatalErrorPrompt(u"Game", -5), u"Game でエラーが発生しました。 \rエラー番号 -5");
}

class RetryTest : public ::testing::Test {
protected:
    RetryTest() : env(pump, backend), random(1), ctx(env, random, AppInfo{}) {
        backend.onMessageBox = [](const forms::MessageBoxRequest&) { return forms::msgbox::Ok; };
    }
    void OpenUnderRetry() {
        ctx.RetrySu = 0;
        FileRetry(ctx, u"RewriteConf", [&] { ctx.file1.Open(folder / "data.dat", OpenMode::Exclusive); });
    }

    // Members are built in declaration order: env needs pump and backend, and ctx needs env and
    // random.
    VirtualPump pump;
    forms::HeadlessBackend backend;
    forms::Environment env;
    Random random;
    Context ctx;
    testing::TempFolder folder;
};

TEST_F(RetryTest, FinishesNormallyAfterOneHundredThousandFailures) {
    ctx.file1.InjectFaults(100000, EACCES);
    OpenUnderRetry();
    EXPECT_TRUE(ctx.file1.IsOpen());
    EXPECT_EQ(ctx.RetrySu, 100000);
    EXPECT_TRUE(backend.messageBoxes.empty());
}

TEST_F(RetryTest, TheNextFailureEndsInTheFatalBox) {
    // One failure more than FileRetry absorbs.
    ctx.file1.InjectFaults(100001, EACCES);
    bool ended = false;
    try {
        OpenUnderRetry();
    } catch (const ProgramEnded&) {
        ended = true;
    }
    ASSERT_TRUE(ended);
    ASSERT_EQ(backend.messageBoxes.size(), 1u);
    const auto& box = backend.messageBoxes[0];
    EXPECT_EQ(box.title, u"致命的エラー!!");
    EXPECT_EQ(box.style, forms::msgbox::Critical);
    // 13 is EACCES, the injected error.
    EXPECT_EQ(box.prompt, u"RewriteConf でエラーが発生しました。 \rエラー番号  13");
    EXPECT_FALSE(ctx.file1.IsOpen());
}

TEST_F(RetryTest, FatalBoxReleasesAnOpenFileBeforeItWaits) {
    ctx.file1.Open(folder / "held.dat", OpenMode::Exclusive);
    ctx.file1.Put(1, std::vector<std::uint8_t>{0x41, 0x42});
    // Another running copy tries the file while the box waits for OK.
    bool openedMeanwhile = false;
    // Not 0 at the start, so the 0 expected below has to come from reading the file's length.
    std::size_t lengthMeanwhile = 99;
    backend.onMessageBox = [&](const forms::MessageBoxRequest&) {
        BinaryFile secondCopy;
        openedMeanwhile = secondCopy.OpenExisting(folder / "held.dat", OpenMode::Exclusive);
        if (openedMeanwhile) lengthMeanwhile = static_cast<std::size_t>(secondCopy.Length());
        return forms::msgbox::Ok;
    };
    int exitCode = 0;
    try {
        FatalError(ctx, u"Game", 5);
    } catch (const ProgramEnded& e) {
        exitCode = e.exitCode;
    }
    EXPECT_EQ(exitCode, 1);
    EXPECT_TRUE(openedMeanwhile);
    // The unfinished routine's write went back with it.
    EXPECT_EQ(lengthMeanwhile, 0u);
    EXPECT_FALSE(ctx.file1.IsOpen());
    ASSERT_EQ(backend.messageBoxes.size(), 1u);
    EXPECT_EQ(backend.messageBoxes[0].prompt, u"Game でエラーが発生しました。 \rエラー番号  5");
    EXPECT_EQ(backend.messageBoxes[0].title, u"致命的エラー!!");
    EXPECT_EQ(backend.messageBoxes[0].style, forms::msgbox::Critical);
}

}  // namespace
}  // namespace vek
