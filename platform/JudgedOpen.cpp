#include "platform/JudgedOpen.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <deque>
#include <string>
#include <utility>

#include "platform/BinaryFile.h"

namespace vek {

namespace {

[[noreturn]] void Fail(int errnum, const char* what, Refusal refusal = Refusal::None) {
    throw FileError(errnum, std::string(what) + ": " + std::strerror(errnum), refusal);
}

class Fd {
public:
    Fd() = default;
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Fd& operator=(Fd&& other) noexcept {
        if (this != &other) {
            if (fd_ >= 0) ::close(fd_);
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    int Get() const { return fd_; }
    int Release() { return std::exchange(fd_, -1); }

private:
    int fd_ = -1;
};

constexpr int Step = O_PATH | O_NOFOLLOW | O_CLOEXEC;
constexpr int Folder = O_PATH | O_DIRECTORY | O_CLOEXEC;
// As many links as the kernel itself follows for one name.
constexpr int MaxLinks = 40;

struct stat Stat(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) Fail(errno, "open");
    return st;
}

// Whoever may write the folder could have made a link in it; only these are
// taken at their word.
bool TrustedLink(const struct stat& link, const struct stat& folder) {
    return link.st_uid == ::geteuid() || link.st_uid == folder.st_uid || link.st_uid == 0;
}

// Only a regular file holds records; anything else in a data file's place is
// refused before it is opened, so that opening it can neither block nor
// start a device.
void RefuseIfNotRegular(const struct stat& st) {
    if (S_ISREG(st.st_mode)) return;
    if (S_ISDIR(st.st_mode)) Fail(EISDIR, "open: a folder stands in the data file's place");
    Fail(ENXIO, "open: a FIFO, device or socket stands in the data file's place");
}

std::string ReadLink(int linkFd) {
    std::string target(256, '\0');
    for (;;) {
        const ssize_t n = ::readlinkat(linkFd, "", target.data(), target.size());
        if (n < 0) Fail(errno, "open: reading a symbolic link");
        if (static_cast<std::size_t>(n) < target.size()) {
            target.resize(static_cast<std::size_t>(n));
            return target;
        }
        target.resize(target.size() * 2);
    }
}

// The names of `text` split at "/", in front of those still to walk.
void PushFront(std::deque<std::string>& names, const std::string& text) {
    std::deque<std::string> parts;
    std::size_t from = 0;
    while (from <= text.size()) {
        const std::size_t to = std::min(text.find('/', from), text.size());
        parts.push_back(text.substr(from, to - from));
        from = to + 1;
    }
    names.insert(names.begin(), parts.begin(), parts.end());
}

enum class Outcome { Opened, Missing, Again };

struct Walk {
    Outcome outcome = Outcome::Again;
    JudgedFile file;
};

// One walk from the program's folder to the file. Again: a name changed
// under another program's hands between two steps; the caller walks anew.
Walk WalkOnce(const std::filesystem::path& path, int flags, bool createMissing) {
    const auto folderPath = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    // The program's own folder is the program's choice, not another user's.
    Fd folder(::open(folderPath.c_str(), Folder));
    if (folder.Get() < 0) Fail(errno, "open: the data file's folder");
    const std::string name = path.filename().string();
    if (name.empty() || name == "." || name == "..")
        Fail(EISDIR, "open: a folder stands in the data file's place");

    std::deque<std::string> names{name};
    int links = 0;
    while (!names.empty()) {
        const std::string step = names.front();
        names.pop_front();
        const bool last = names.empty();
        if (step.empty() || step == ".") {
            if (last) Fail(EISDIR, "open: a folder stands in the data file's place");
            continue;
        }
        Fd here(::openat(folder.Get(), step.c_str(), step == ".." ? Folder : Step));
        if (here.Get() < 0) {
            if (errno != ENOENT) Fail(errno, "open");
            if (!createMissing) return {Outcome::Missing, {}};
            if (links > 0 || !last)
                Fail(ENOENT, "open: a symbolic link to nothing stands in the data file's place");
            // O_EXCL and O_NOFOLLOW: only a name that is still not there is
            // created, never a link's target.
            Fd made(::openat(folder.Get(), step.c_str(), flags | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                             0666));
            if (made.Get() < 0) {
                if (errno == EEXIST) return {};  // another program made it meanwhile
                Fail(errno, "open");
            }
            // Not the umask's bits: the other players of the folder need the
            // file too. A failure leaves the umask's bits, usable by us.
            ::fchmod(made.Get(), Stat(folder.Get()).st_mode & 0666);
            return {Outcome::Opened, {made.Release(), true}};
        }
        const struct stat st = Stat(here.Get());
        if (S_ISLNK(st.st_mode)) {
            if (!TrustedLink(st, Stat(folder.Get())))
                Fail(EACCES, "open: a symbolic link made by another user stands in the data file's place",
                     Refusal::ForeignLink);
            if (++links > MaxLinks) Fail(ELOOP, "open");
            const std::string target = ReadLink(here.Get());
            if (target.empty()) Fail(ENOENT, "open: an empty symbolic link");
            if (target.front() == '/') {
                folder = Fd(::open("/", Folder));
                if (folder.Get() < 0) Fail(errno, "open");
            }
            PushFront(names, target);
            continue;
        }
        if (!last) {
            if (!S_ISDIR(st.st_mode)) Fail(ENOTDIR, "open");
            folder = std::move(here);
            continue;
        }
        RefuseIfNotRegular(st);
        // The real open, of the same name from the same folder, never through a
        // link; it must find the very file looked at above.
        Fd opened(::openat(folder.Get(), step.c_str(), flags | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY));
        if (opened.Get() < 0) {
            if (errno == ELOOP || errno == ENOENT || errno == ENXIO) return {};
            Fail(errno, "open");
        }
        const struct stat now = Stat(opened.Get());
        if (now.st_dev != st.st_dev || now.st_ino != st.st_ino) return {};
        RefuseIfNotRegular(now);
        // Whoever made a second name of a file is unknown: it may be another
        // user's name for a file of ours.
        if (now.st_nlink > 1)
            Fail(EACCES, "open: the data file has another name as well", Refusal::SecondName);
        return {Outcome::Opened, {opened.Release(), false}};
    }
    Fail(EISDIR, "open: a folder stands in the data file's place");
}

}  // namespace

JudgedFile OpenJudged(const std::filesystem::path& path, int flags, bool createMissing) {
    // Each turn either opens or sees a name come or go under another
    // program's hands; a few turns are plenty.
    for (int turn = 0; turn < 8; ++turn) {
        Walk walk = WalkOnce(path, flags, createMissing);
        if (walk.outcome == Outcome::Opened) return walk.file;
        if (walk.outcome == Outcome::Missing) return {};
    }
    Fail(EAGAIN, "open: the file keeps coming and going");
}

}  // namespace vek
