#include "platform/qt/HelpOpener.h"

#include <QDesktopServices>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace vek::qt {

namespace {
// A local look-up; the game's timers wait meanwhile, so not for long.
constexpr int kQueryMilliseconds = 1000;

// One answer of the desktop's file-type registry; empty when it gave none.
QString Ask(const QString& registry, const QStringList& question) {
    QProcess process;
    process.start(registry, question);
    if (!process.waitForFinished(kQueryMilliseconds)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) return {};
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

// The desktop's launcher starts even when nothing on the desktop opens the
// file, and then fails where nobody sees it. Ask the registry the launcher
// itself uses: the file's type as it sees it, then a program for that type.
// Without the registry, or without an answer on the type, the launcher decides.
bool DesktopHasViewerFor(const QString& file) {
    const QString registry = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (registry.isEmpty()) return true;
    const QString type = Ask(registry, {QStringLiteral("query"), QStringLiteral("filetype"), file});
    if (type.isEmpty()) return true;
    return !Ask(registry, {QStringLiteral("query"), QStringLiteral("default"), type}).isEmpty();
}
}  // namespace

bool OpenHelpDocument(const std::filesystem::path& document) {
    const QString local = QFile::decodeName(QByteArray::fromStdString(document.string()));
    if (!DesktopHasViewerFor(local)) return false;
    // A local-file URL hands the path over whole: nothing is parsed by a shell.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(local));
}

}  // namespace vek::qt
