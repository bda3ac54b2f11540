// The login name against the C library's account database.
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "platform/UserName.h"

namespace vek {
namespace {

std::u16string Ascii(const std::string& s) { return std::u16string(s.begin(), s.end()); }

std::optional<std::string> AccountOf(uid_t uid) {
    const passwd* entry = ::getpwuid(uid);
    if (!entry || !entry->pw_name) return std::nullopt;
    return std::string(entry->pw_name);
}

// Runs the program as another effective user for a while; the real user stays.
class EffectiveUserScope {
public:
    explicit EffectiveUserScope(uid_t uid) : ok_(::seteuid(uid) == 0) {}
    ~EffectiveUserScope() {
        if (ok_) {
            EXPECT_EQ(::seteuid(0), 0);
        }
    }
    EffectiveUserScope(const EffectiveUserScope&) = delete;
    EffectiveUserScope& operator=(const EffectiveUserScope&) = delete;
    bool Ok() const { return ok_; }

private:
    bool ok_;
};

TEST(LoginNameReal, IsWhatTheCLibraryNamesTheEffectiveUser) {
    const std::optional<std::string> expected = AccountOf(::geteuid());
    if (!expected) GTEST_SKIP() << "the account database has no entry for uid " << ::geteuid();
    EXPECT_EQ(LoginName(), Ascii(*expected));
}

// Under su or a set-user-ID start the two ids differ: the name follows the
// effective one. Only root can take on another user, and take it back.
TEST(LoginNameReal, FollowsTheEffectiveUserNotTheRealOne) {
    if (::geteuid() != 0 || ::getuid() != 0) GTEST_SKIP() << "needs root";
    constexpr uid_t kNobody = 65534;
    const std::optional<std::string> nobody = AccountOf(kNobody);
    if (!nobody) GTEST_SKIP() << "no account for uid 65534";
    EffectiveUserScope scope(kNobody);
    ASSERT_TRUE(scope.Ok());
    ASSERT_EQ(::getuid(), 0u);
    EXPECT_EQ(LoginName(), Ascii(*nobody));
}

TEST(LoginNameReal, AUserWithoutAnAccountHasNoName) {
    if (::geteuid() != 0 || ::getuid() != 0) GTEST_SKIP() << "needs root";
    // A uid no account uses, found through the C library.
    uid_t stranger = 54321;
    while (AccountOf(stranger) && stranger < 54400) ++stranger;
    if (AccountOf(stranger)) GTEST_SKIP() << "no free uid near 54321";
    EffectiveUserScope scope(stranger);
    ASSERT_TRUE(scope.Ok());
    EXPECT_EQ(LoginName(), std::nullopt);
}

}  // namespace
}  // namespace vek
