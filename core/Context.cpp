/*
 * Joins a file name, converted by ToUtf8, to the application folder.
 */
#include "core/Context.h"

#include "platform/Utf8.h"

namespace vek {

std::filesystem::path Context::DataFile(std::u16string_view name) const {
    return app.folder / std::filesystem::path(ToUtf8(name));
}

}  // namespace vek
