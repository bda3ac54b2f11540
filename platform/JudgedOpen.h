#pragma once
// Opening a data file by name in a folder that other users may write.
//
// The name is walked one step at a time, each step opened from the folder
// opened before it and never through a symbolic link, so that nobody can
// swap a name between the look and the open. A symbolic link on the way is
// followed only when it belongs to the user who runs the program, to the
// owner of the folder that holds it, or to root. The file reached must be a
// regular file with one name only. Failures throw FileError.
#include <filesystem>

namespace vek {

struct JudgedFile {
    int fd = -1;           // -1: the name is missing and nothing was created
    bool created = false;  // this open created the file (empty)
};

// `flags`: the access and status flags of the open (O_RDWR, O_NONBLOCK ...).
// With `createMissing`, a missing name (not a link to nothing) is created
// with O_EXCL and the read and write bits of the folder it is created in.
JudgedFile OpenJudged(const std::filesystem::path& path, int flags, bool createMissing);

}  // namespace vek
