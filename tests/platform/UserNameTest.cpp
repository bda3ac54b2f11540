#include <gtest/gtest.h>

#include "platform/UserName.h"

namespace vek {
namespace {

std::u16string Blanks(std::size_t n) { return std::u16string(n, u' '); }

struct UserNameCase {
    const char* name;
    std::optional<std::u16string> login;
    std::u16string buffer;
};

void PrintTo(const UserNameCase& c, std::ostream* os) { *os << c.name; }

class UserNameBufferTest : public ::testing::TestWithParam<UserNameCase> {};

TEST_P(UserNameBufferTest, LeavesWhatTheSystemCallLeaves) {
    const std::u16string got = UserNameBuffer(GetParam().login);
    EXPECT_EQ(got.size(), 21u);
    EXPECT_EQ(got, GetParam().buffer);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UserNameBufferTest,
    ::testing::Values(UserNameCase{"ShortName", u"abc", u"abc" + std::u16string(1, u'\0') + Blanks(17)},
                      UserNameCase{"TwentyBytesFit", u"abcdefghijklmnopqrst",
                                   u"abcdefghijklmnopqrst" + std::u16string(1, u'\0')},
                      UserNameCase{"TwentyOneBytesFail", u"abcdefghijklmnopqrstu", Blanks(21)},
                      UserNameCase{"TenDoubleByteCharsFit", u"ああああああああああ",
                                   u"ああああああああああ" + std::u16string(1, u'\0') + Blanks(10)},
                      UserNameCase{"ElevenDoubleByteCharsFail", u"あああああああああああ", Blanks(21)},
                      UserNameCase{"UnencodableCharIsAQuestionMark", u"\u00E9",
                                   u"?" + std::u16string(1, u'\0') + Blanks(19)},
                      UserNameCase{"EmptyName", u"", std::u16string(1, u'\0') + Blanks(20)},
                      UserNameCase{"NoName", std::nullopt, Blanks(21)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vek
