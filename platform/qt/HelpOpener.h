#pragma once
// Opens the help document with the desktop's viewer for its kind of file.
#include <filesystem>

namespace vek::qt {

// Returns once the desktop's file-type registry has answered (a second at
// the most for each of its two questions); the viewer then runs beside the
// game. False when the desktop has no program for the document's kind of
// file, or none could be started.
bool OpenHelpDocument(const std::filesystem::path& document);

}  // namespace vek::qt
