#pragma once

#include "base/Log.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole files, read at once and replaced at once.
namespace wl {

/// The disk is full, or the folder cannot be written to. Only the person can mend that, so they have to be told.
class WriteError : public Error {
public:
    using Error::Error;
};

/// Throws an Error that names the file when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);
std::optional<std::string> TryReadFile(const std::filesystem::path& path);

/// Replaces the file in one step, so that a reader sees the old or the new bytes and never a part. Makes missing
/// folders. Throws a WriteError that names the file on failure.
void WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);
/// The same for what cannot be fetched again: only its owner may read the file, and it is on the disk on return.
void WritePrivateFile(const std::filesystem::path& path, std::string_view bytes);

/// Whether the name stays inside the folder it is joined to: not empty, not "." or "..", no separator.
bool IsPlainFileName(std::string_view name);

/// Claims a data folder for as long as it lives, through a lock file of that name in it.
class FileLock {
public:
    /// Throws an Error that tells the person what to do when the lock is held already.
    FileLock(const std::filesystem::path& dataFolder, std::string_view name);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int _Descriptor;
};

} // namespace wl
