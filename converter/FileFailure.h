#pragma once
// A failed file statement of the converter, with the file and what was being
// done to it, so that the error box can tell the player in their language.
#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/BinaryFile.h"

namespace vek {

enum class FileStep { Open, Read, Write, Delete };

class FileFailure : public std::runtime_error {
public:
    FileFailure(const std::filesystem::path& path, FileStep step, const FileError& error);

    const std::filesystem::path& Path() const { return path_; }
    FileStep Step() const { return step_; }
    int Number() const { return errnum_; }
    // Something other than a regular file stood at the path when it failed.
    bool NotARegularFile() const { return notRegular_; }
    // Why the open would not take a file it could have opened.
    Refusal Refused() const { return refusal_; }

private:
    std::filesystem::path path_;
    FileStep step_;
    int errnum_;
    bool notRegular_;
    Refusal refusal_;
};

// Runs the file statements of one step on `path`; a FileError becomes a FileFailure.
template <class Statements>
decltype(auto) OnFile(const std::filesystem::path& path, FileStep step, Statements&& statements) {
    try {
        return statements();
    } catch (const FileError& error) {
        throw FileFailure(path, step, error);
    }
}

// The box's text: what failed on which file, then why, in Japanese.
std::u16string DescribeFileFailure(const FileFailure& failure);
// Why, for an error number of the system.
std::u16string DescribeFileErrno(int errnum);

}  // namespace vek
