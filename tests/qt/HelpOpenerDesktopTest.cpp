// The help opener on desktops with and without the file-type registry
// (xdg-mime). What the opener hands over to the desktop is caught at Qt's own
// door for local files, so that the test sees whether the document went out
// and as what, whichever platform the test runs on.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDesktopServices>
#include <QFile>
#include <QString>
#include <QTextBrowser>
#include <QUrl>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/qt/HelpOpener.h"
#include "tests/support/TestApplication.h"
#include "tests/support/TempFolder.h"

namespace vek::qt {
namespace {

class HelpOpenerDesktopTest : public ::testing::Test {
protected:
    HelpOpenerDesktopTest() {
        folder.Write("Vek32.hlp", testing::Hex("3F 5F 03 00"));
        std::filesystem::create_directory(folder / "bin");
        // A signal of a Qt object takes the URL: whatever is handed over for a local file lands here.
        QObject::connect(&door_, &QTextBrowser::anchorClicked,
                         [this](const QUrl& url) { handedOver.push_back(url); });
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &door_, "anchorClicked");
        OnlyBinOnPath();
    }
    ~HelpOpenerDesktopTest() override {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        if (hadPath_)
            qputenv("PATH", path_);
        else
            qunsetenv("PATH");
    }

    void OnlyBinOnPath() {
        qputenv("PATH", QFile::encodeName(QString::fromStdString((folder / "bin").string())));
    }

    // An xdg-mime that notes each question and answers with the given shell lines.
    void FakeRegistry(const std::string& filetype, const std::string& defaultApp) {
        const auto script = folder / "bin" / "xdg-mime";
        std::ofstream(script) << "#!/bin/sh\necho \"$@\" >> '" << (folder / "asked").string() << "'\n"
                              << "case \"$2\" in\n"
                              << "filetype) " << filetype << " ;;\n"
                              << "default) " << defaultApp << " ;;\n"
                              << "esac\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    }
    std::string Asked() const {
        if (!folder.Exists("asked")) return "";
        const auto bytes = folder.Read("asked");
        return std::string(bytes.begin(), bytes.end());
    }
    std::filesystem::path Document() const { return folder / "Vek32.hlp"; }
    // The document as a local-file URL, spelled out: the temporary folder's name has nothing to escape.
    QUrl DocumentUrl() const { return QUrl(QString::fromStdString("file://" + Document().string())); }

    static bool App() {
        EnsureApplication();
        return true;
    }
    bool app_ = App();  // before the widget below
    QByteArray path_ = qgetenv("PATH");
    bool hadPath_ = qEnvironmentVariableIsSet("PATH");
    QTextBrowser door_;
    std::vector<QUrl> handedOver;
    testing::TempFolder folder;
};

// Without the registry there is nobody to ask: the desktop's launcher decides.
TEST_F(HelpOpenerDesktopTest, WithoutTheRegistryTheDocumentGoesToTheDesktop) {
    EXPECT_TRUE(OpenHelpDocument(Document()));
    EXPECT_EQ(handedOver, std::vector<QUrl>{DocumentUrl()});
}

TEST_F(HelpOpenerDesktopTest, WithNoSearchPathAtAllTheDocumentGoesToTheDesktop) {
    qunsetenv("PATH");
    EXPECT_TRUE(OpenHelpDocument(Document()));
    EXPECT_EQ(handedOver, std::vector<QUrl>{DocumentUrl()});
}

TEST_F(HelpOpenerDesktopTest, RegistryWithAProgramForTheTypeHandsTheDocumentOver) {
    FakeRegistry("echo application/x-test", "[ \"$3\" = application/x-test ] && echo viewer.desktop");
    EXPECT_TRUE(OpenHelpDocument(Document()));
    EXPECT_EQ(Asked(), "query filetype " + Document().string() + "\nquery default application/x-test\n");
    EXPECT_EQ(handedOver, std::vector<QUrl>{DocumentUrl()});
}

// A registry that cannot tell the type is no answer on the program either.
TEST_F(HelpOpenerDesktopTest, RegistryWithoutAnAnswerOnTheTypeLeavesItToTheDesktop) {
    struct Case {
        const char* name;
        std::string filetype;
    };
    const Case cases[] = {{"fails", "exit 1"}, {"says nothing", ":"}, {"only blanks", "echo '  '"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        handedOver.clear();
        FakeRegistry(c.filetype, "echo viewer.desktop");
        std::filesystem::remove(folder / "asked");
        EXPECT_TRUE(OpenHelpDocument(Document()));
        EXPECT_EQ(Asked(), "query filetype " + Document().string() + "\n");
        EXPECT_EQ(handedOver, std::vector<QUrl>{DocumentUrl()});
    }
}

TEST_F(HelpOpenerDesktopTest, RegistryWithoutAProgramKeepsTheDocument) {
    struct Case {
        const char* name;
        std::string defaultApp;
    };
    const Case cases[] = {
        {"says nothing", ":"}, {"fails", "exit 3"}, {"fails after a name", "echo viewer.desktop; exit 1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeRegistry("echo application/x-test", c.defaultApp);
        EXPECT_FALSE(OpenHelpDocument(Document()));
    }
    EXPECT_TRUE(handedOver.empty());
}

}  // namespace
}  // namespace vek::qt
