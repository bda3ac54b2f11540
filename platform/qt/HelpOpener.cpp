#include "platform/qt/HelpOpener.h"

#include <QDesktopServices>
#include <QFile>
#include <QUrl>

namespace vek::qt {

void OpenHelpDocument(const std::filesystem::path& document) {
    // A local-file URL hands the path over whole: nothing is parsed by a shell.
    const QString local = QFile::decodeName(QByteArray::fromStdString(document.string()));
    QDesktopServices::openUrl(QUrl::fromLocalFile(local));
}

}  // namespace vek::qt
