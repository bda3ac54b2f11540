#pragma once
// Opens the help document with the desktop's viewer for its kind of file.
#include <filesystem>

namespace vek::qt {

// Returns at once; the viewer runs beside the game and reports its own errors.
void OpenHelpDocument(const std::filesystem::path& document);

}  // namespace vek::qt
