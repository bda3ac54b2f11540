// The help opener on a real X display (a private Xvfb), where Qt's desktop
// services hand the document to xdg-open as on the player's desktop. Each
// case runs in a fresh copy of this program: Qt keeps the launcher it found
// for the rest of a run, and the tests' own application is an offscreen one.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QStandardPaths>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/qt/HelpOpener.h"
#include "tests/support/TempFolder.h"

extern char** environ;

namespace vek::qt {
namespace {

constexpr const char* kChildDocument = "VEK_TEST_OPEN_HELP";

// The copy of this program started by a case: before any test, it opens the
// document on the display it was given and ends with 0 when the opener took
// it, 1 when not.
const bool kIsChild = [] {
    const char* document = std::getenv(kChildDocument);
    if (!document) return false;
    static int argc = 1;
    static char name[] = "qt_tests";
    static char* argv[] = {name, nullptr};
    QGuiApplication application(argc, argv);
    const bool opened = OpenHelpDocument(document);
    std::_Exit(opened ? 0 : 1);
}();

// A display of our own, found through -displayfd: Xvfb names it once it takes clients.
class PrivateDisplay {
public:
    PrivateDisplay() {
        const QString server = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (server.isEmpty()) return;
        const std::string path = server.toStdString();
        int ready[2];
        if (::pipe2(ready, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ready[1], 3);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        std::vector<std::string> args = {path,  "-displayfd", "3", "-nolisten",
                                         "tcp", "-screen",    "0", "64x64x24"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, path.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(ready[1]);
        std::string number;
        for (char c = 0; pid_ > 0;) {
            pollfd p{ready[0], POLLIN, 0};
            if (::poll(&p, 1, 5000) <= 0 || ::read(ready[0], &c, 1) != 1 || c == '\n') break;
            number += c;
        }
        ::close(ready[0]);
        if (!number.empty()) name_ = ":" + number;
    }
    ~PrivateDisplay() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

    const std::optional<std::string>& Name() const { return name_; }

private:
    pid_t pid_ = -1;
    std::optional<std::string> name_;
};

class HelpOpenerOnX11 : public ::testing::Test {
protected:
    HelpOpenerOnX11() {
        const std::string fifo = (folder / "opened").string();
        if (::mkfifo(fifo.c_str(), 0600) == 0)
            opened_ = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    }
    ~HelpOpenerOnX11() override {
        if (opened_ >= 0) ::close(opened_);
    }

    // A folder of programs for one case, to be the whole search path.
    std::filesystem::path Programs(const std::string& name, bool launcher, const char* registry) {
        const auto bin = folder / name;
        std::filesystem::create_directory(bin);
        if (launcher) Script(bin / "xdg-open", "echo \"$@\" > '" + (folder / "opened").string() + "'\n");
        if (registry) Script(bin / "xdg-mime", registry);
        return bin;
    }

    // Runs the opener in a fresh copy of this program on `display`; true when it took the document.
    std::optional<bool> OpenInChild(const std::string& display, const std::filesystem::path& path,
                                    const std::filesystem::path& document) {
        const std::vector<std::string> own = {"DISPLAY=" + display, "QT_QPA_PLATFORM=xcb",
                                              "PATH=" + path.string(),
                                              std::string(kChildDocument) + "=" + document.string()};
        std::vector<std::string> env = own;
        // Other launchers Qt would take for the desktop in use, or the browser named here.
        const char* dropped[] = {"DISPLAY",
                                 "QT_QPA_PLATFORM",
                                 "PATH",
                                 kChildDocument,
                                 "BROWSER",
                                 "DEFAULT_BROWSER",
                                 "XDG_CURRENT_DESKTOP",
                                 "DESKTOP_SESSION",
                                 "KDE_FULL_SESSION",
                                 "GNOME_DESKTOP_SESSION_ID",
                                 "WAYLAND_DISPLAY"};
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            const std::string key = entry.substr(0, entry.find('='));
            bool drop = false;
            for (const char* d : dropped) drop = drop || key == d;
            if (!drop) env.push_back(entry);
        }
        std::vector<char*> envp;
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        char self[] = "/proc/self/exe";
        char* argv[] = {self, nullptr};
        pid_t child = -1;
        if (posix_spawn(&child, self, nullptr, nullptr, argv, envp.data()) != 0) return std::nullopt;
        int status = 0;
        if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) > 1)
            return std::nullopt;
        return WEXITSTATUS(status) == 0;
    }

    // The next line xdg-open wrote, waiting a few seconds at the most for it.
    std::string NextOpened() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        for (;;) {
            const auto end = pending_.find('\n');
            if (end != std::string::npos) {
                const std::string line = pending_.substr(0, end);
                pending_.erase(0, end + 1);
                return line;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd p{opened_, POLLIN, 0};
            if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0) return "(nothing)";
            char buffer[512];
            const ssize_t n = ::read(opened_, buffer, sizeof buffer);
            if (n > 0) pending_.append(buffer, static_cast<std::size_t>(n));
        }
    }

    static void Script(const std::filesystem::path& file, const std::string& body) {
        std::ofstream(file) << "#!/bin/sh\n" << body;
        std::filesystem::permissions(file, std::filesystem::perms::owner_all);
    }

    testing::TempFolder folder;
    int opened_ = -1;
    std::string pending_;
};

TEST_F(HelpOpenerOnX11, TheDesktopsLauncherGetsTheDocumentUnlessTheRegistryKnowsNoProgram) {
    PrivateDisplay display;
    if (!display.Name()) GTEST_SKIP() << "no Xvfb to run a display";
    ASSERT_GE(opened_, 0);
    const char* viewer =
        "case \"$2\" in filetype) echo application/x-test ;; default) echo viewer.desktop ;; esac\n";
    const char* noViewer = "case \"$2\" in filetype) echo application/x-test ;; esac\n";
    struct Case {
        const char* name;
        bool launcher;
        const char* registry;
        bool opens;
    };
    // Each case opens a document of its own name, so that the launcher's lines tell whose they are.
    const Case cases[] = {
        {"launcher-without-registry", true, nullptr, true},
        {"nothing-at-all", false, nullptr, false},
        {"registry-without-a-program", true, noViewer, false},
        {"registry-with-a-program", true, viewer, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto document = folder / (std::string(c.name) + ".hlp");
        folder.Write(document.filename(), testing::Hex("3F 5F 03 00"));
        EXPECT_EQ(OpenInChild(*display.Name(), Programs(c.name, c.launcher, c.registry), document), c.opens);
        if (c.opens) {
            EXPECT_EQ(NextOpened(), "file://" + document.string());
        }
    }
    // A launcher started where the document should have stayed would have written by now.
    pollfd p{opened_, POLLIN, 0};
    EXPECT_EQ(::poll(&p, 1, 0), 0) << "the launcher ran once more: " << NextOpened();
}

}  // namespace
}  // namespace vek::qt
