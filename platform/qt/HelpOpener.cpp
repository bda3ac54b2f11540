#include "platform/qt/HelpOpener.h"

#include <QDesktopServices>
#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace vek::qt {

namespace {
constexpr int kQueryMilliseconds = 3000;

// The desktop's launcher starts even when nothing on the desktop opens the
// file, and then fails where nobody sees it. Ask the desktop's own file-type
// registry first; without that tool, the launcher's start decides.
bool DesktopHasViewerFor(const QString& file) {
    const QString query = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (query.isEmpty()) return true;
    const QMimeType type = QMimeDatabase().mimeTypeForFile(file);
    QProcess process;
    process.start(query, {QStringLiteral("query"), QStringLiteral("default"), type.name()});
    if (!process.waitForFinished(kQueryMilliseconds) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        return true;
    }
    return process.exitCode() == 0 && !process.readAllStandardOutput().trimmed().isEmpty();
}
}  // namespace

bool OpenHelpDocument(const std::filesystem::path& document) {
    const QString local = QFile::decodeName(QByteArray::fromStdString(document.string()));
    if (!DesktopHasViewerFor(local)) return false;
    // A local-file URL hands the path over whole: nothing is parsed by a shell.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(local));
}

}  // namespace vek::qt
