// "登録者.dat" on a real file system that runs out of space.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "settings/ConfFile.h"
#include "tests/settings/SettingsWorld.h"

namespace vek::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;
using fixture::Blanks;

// A tmpfs of `bytes` mounted over `folder` for the life of this object.
class SmallFileSystem {
public:
    SmallFileSystem(const std::filesystem::path& folder, std::size_t bytes) : folder_(folder) {
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0777";
        if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0) {
            mounted_ = true;
        } else {
            error_ = errno;
        }
    }
    ~SmallFileSystem() {
        if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool Mounted() const { return mounted_; }
    std::string Why() const { return std::strerror(error_); }

private:
    std::filesystem::path folder_;
    bool mounted_ = false;
    int error_ = 0;
};

// Writes `path` until the file system has no block left.
void FillUp(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    const std::string block(4096, 'x');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    ::close(fd);
}

std::string Digits(int n) {
    char s[32];
    std::snprintf(s, sizeof s, "%02X %02X %02X ", '0' + n / 100, '0' + n / 10 % 10, '0' + n % 10);
    return s;
}

// The record at position 1 and 33 per-user records "u001".."u033": 4011 bytes.
// The last user plays by hand-off: manual play off, fast balloons.
std::vector<Bytes> ThirtyThreeUsers() {
    std::vector<Bytes> records{fixture::FirstStart()};
    for (int n = 1; n <= 33; ++n)
        records.push_back(
            fixture::UserRecord("75 " + Digits(n) + "00 " + Blanks(15), "6E " + Digits(n) + Blanks(10)));
    records.back() = With(With(records.back(), 102, "00 00"), 112, "00 00 00 00 FF FF");
    return records;
}

Bytes Hanako() { return fixture::UserRecord(fixture::HanakoKey(), fixture::HanakoName()); }

// One start of the program as far as the name dialog's OK, in `folder`.
struct Start {
    explicit Start(SettingsWorld& w) : ctx(w.env, w.random, SettingsApp(w.folder.Path())) {
        ctx.table = w.ctx.table;
    }
    std::u16string StartAndOfferName() {
        ReadConf(ctx);
        return SelectPlayerName(ctx);
    }
    void SaveName(const std::u16string& name) {
        ctx.table.InputName = Pad(name, 20);
        ctx.ConfData.MyName = Pad(name, 14);
        RewriteConf(ctx);
    }
    Context ctx;
};

TEST(FullDisk, NewUsersAppendFailsWholeAndLandsOnceSpaceIsFreed) {
    if (::geteuid() != 0) GTEST_SKIP() << "mounting a small file system needs root";
    SettingsWorld w(u"hanako", 1);
    SmallFileSystem small(w.folder.Path(), 64 * 1024);
    if (!small.Mounted()) GTEST_SKIP() << "cannot mount a tmpfs here: " << small.Why();

    const Bytes before = fixture::Layout(ThirtyThreeUsers());
    ASSERT_EQ(before.size(), 4011u);
    w.SetFile(before);
    EXPECT_EQ(Start(w).StartAndOfferName(), u"hanako");

    // The new record would reach past the file's only block; there is no other.
    FillUp(w.folder / "filler");
    {
        Start full(w);
        full.StartAndOfferName();
        EXPECT_TRUE(w.Ends([&] { full.SaveName(u"hanako"); }));
        EXPECT_FALSE(full.ctx.file1.IsOpen());
    }
    ASSERT_EQ(w.backend.messageBoxes.size(), 1u);
    EXPECT_EQ(w.backend.messageBoxes[0].prompt, u"RewriteConf でエラーが発生しました。 \rエラー番号  28");
    EXPECT_EQ(w.File().size(), 4011u);
    EXPECT_EQ(w.File(), before);

    // Space is freed; the next start is a new user again and gets the defaults.
    std::filesystem::remove(w.folder / "filler");
    {
        Start next(w);
        EXPECT_EQ(next.StartAndOfferName(), u"hanako");
        // Nothing of the failed save is read back as this user's.
        EXPECT_EQ(next.ctx.ConfData.Manual, -1);
        EXPECT_EQ(next.ctx.ConfData.OptHuki, (std::array<int, 3>{0, -1, 0}));
        next.SaveName(u"hanako");
    }
    auto records = ThirtyThreeUsers();
    records.push_back(Hanako());
    EXPECT_EQ(w.File(), fixture::Layout(records));
    Start later(w);
    EXPECT_EQ(later.StartAndOfferName(), u"hanako");
    EXPECT_EQ(later.ctx.ConfData.CompName1, Pad(u"ぷるみんご", 14));
    EXPECT_EQ(later.ctx.ConfData.OptDraw, (std::array<int, 4>{0, 0, -1, 0}));
    EXPECT_EQ(later.ctx.ConfData.Manual, -1);
    EXPECT_EQ(later.ctx.ConfData.OptHuki, (std::array<int, 3>{0, -1, 0}));
    EXPECT_EQ(w.backend.messageBoxes.size(), 1u);
}

}  // namespace
}  // namespace vek::testing
