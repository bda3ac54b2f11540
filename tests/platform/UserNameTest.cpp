/*
 * Checks how a login name is laid out in a buffer of 21 units, and that LoginName finds the
 * account of the effective user. A name that fits is followed by a NUL and then blanks; one that
 * is too long or absent leaves blanks throughout. The last test reads /etc/passwd for its expected
 * value, so it needs a POSIX system.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "platform/UserName.h"

namespace vek {
namespace {

std::u16string Blanks(std::size_t n) { return std::u16string(n, u' '); }

struct UserNameCase {
    const char* name;
    // No value means that there is no name, which differs from an empty name: that one still puts
    // a NUL in front of 20 blanks.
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

// The limit of 20 counts CP932 bytes, while the buffer counts UTF-16 units. Ten あ take 20 bytes
// and fit, giving 10 units, a NUL and 10 blanks; eleven would take 22 bytes and fail.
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

// The name is the account of the effective user id, read here straight from
// /etc/passwd ("name:password:uid:..."), apart from the system call.
TEST(LoginName, IsTheAccountNameOfTheEffectiveUser) {
    std::ifstream passwd("/etc/passwd");
    const std::string uid = std::to_string(::geteuid());
    std::string expected;
    for (std::string line; std::getline(passwd, line);) {
        std::istringstream fields(line);
        std::string name, password, id;
        std::getline(fields, name, ':');
        std::getline(fields, password, ':');
        std::getline(fields, id, ':');
        if (id == uid) {
            expected = name;
            break;
        }
    }
    // Accounts may come from a source other than this file, such as a directory service, so a
    // missing line skips the test.
    if (expected.empty()) GTEST_SKIP() << "uid " << uid << " has no line in /etc/passwd";
    const std::optional<std::u16string> name = LoginName();
    ASSERT_TRUE(name.has_value());
    // Widening char by char relies on the account name being ASCII.
    EXPECT_EQ(*name, std::u16string(expected.begin(), expected.end()));
}

}  // namespace
}  // namespace vek
