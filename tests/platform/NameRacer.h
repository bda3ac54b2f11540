#pragma once
// Another program that keeps changing a name of the folder while a test
// opens it: a child process that runs until the racer goes out of scope.
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace vek::test {

class NameRacer {
public:
    enum Kind {
        Swap,          // exchanges the names `a` and `b`, as fast as it can
        CreateRemove,  // creates `a` as a new empty file and removes it again
    };

    NameRacer(const std::filesystem::path& a, const std::filesystem::path& b, Kind kind) {
        pid_ = ::fork();
        if (pid_ != 0) return;
        for (;;) {
            if (kind == Swap) {
                ::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE);
            } else {
                const int fd = ::open(a.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
                if (fd >= 0) ::close(fd);
                ::unlink(a.c_str());
            }
        }
    }
    ~NameRacer() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    NameRacer(const NameRacer&) = delete;
    NameRacer& operator=(const NameRacer&) = delete;
    bool Running() const { return pid_ > 0; }

private:
    pid_t pid_ = -1;
};

}  // namespace vek::test
