/*
 * Reads files whole and replaces them whole. A write fills a draft beside the target and then
 * renames it over the target, so a failure before the rename leaves the old file as it was; the
 * two public writers differ only in the step between filling and closing. A FileLock holds an
 * advisory lock on an open descriptor from its construction to its destruction.
 */
#include "base/Files.h"

#include "base/Log.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wl {

namespace fs = std::filesystem;

namespace {

constexpr mode_t OwnerOnly = S_IRUSR | S_IWUSR;
constexpr mode_t ReadableByAll = OwnerOnly | S_IRGRP | S_IROTH;

enum class Keeping { Replaceable, Private };

// Reads errno, so call it before anything else can change that.
std::string LastError()
{
    return std::generic_category().message(errno);
}

void MakeParentFolder(const fs::path& path)
{
    // A failure shows in the open that follows, which names the file.
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
}

bool WriteAll(int descriptor, std::string_view bytes)
{
    // write may take only a part of the bytes, and a signal may interrupt it; both lead to another
    // round with what is left.
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return false;
    }
    return true;
}

void Replace(const fs::path& path, std::string_view bytes, Keeping keeping)
{
    MakeParentFolder(path);
    // In the target's folder, since rename cannot cross file systems.
    std::string draft = path.string() + ".XXXXXX";
    const int descriptor = mkostemp(draft.data(), O_CLOEXEC); // created for its owner only
    if (descriptor < 0)
        throw WriteError("cannot write {}: {}", path.string(), LastError());

    const bool filled = WriteAll(descriptor, bytes) &&
                        (keeping == Keeping::Private ? fdatasync(descriptor) : fchmod(descriptor, ReadableByAll)) == 0;
    const bool closed = close(descriptor) == 0;
    if (!filled || !closed || rename(draft.c_str(), path.c_str()) != 0) {
        // Taken before unlink, which may set errno anew.
        const std::string reason = LastError();
        unlink(draft.c_str());
        throw WriteError("cannot write {}: {}", path.string(), reason);
    }
}

} // namespace

std::string ReadFile(const fs::path& path)
{
    std::optional<std::string> bytes = TryReadFile(path);
    if (!bytes)
        throw Error("cannot read {}", path.string());
    return std::move(*bytes);
}

std::optional<std::string> TryReadFile(const fs::path& path)
{
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error)
        return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // A file that has shrunk since its size was taken fails here instead of returning a padded
    // text.
    if (!file.read(bytes.data(), std::ssize(bytes)))
        return std::nullopt;
    return bytes;
}

void WriteFileAtomic(const fs::path& path, std::string_view bytes)
{
    Replace(path, bytes, Keeping::Replaceable);
}

void WritePrivateFile(const fs::path& path, std::string_view bytes)
{
    Replace(path, bytes, Keeping::Private);
}

bool IsPlainFileName(std::string_view name)
{
    using namespace std::string_view_literals;
    // The sv literal counts the NUL, which a plain C string would end at.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\\0"sv) == std::string_view::npos;
}

FileLock::FileLock(const fs::path& dataFolder, std::string_view name)
{
    const fs::path path = dataFolder / name;
    MakeParentFolder(path);
    _Descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, OwnerOnly);
    if (_Descriptor < 0)
        throw Error("cannot open {}: {}", path.string(), LastError());
    if (flock(_Descriptor, LOCK_EX | LOCK_NB) != 0) {
        // The destructor does not run for a constructor that throws.
        close(_Descriptor);
        throw Error("Whiskerline is already running with the data folder {}.\nClose it, or choose another folder with "
                    "--data-dir.",
                    dataFolder.string());
    }
}

FileLock::~FileLock()
{
    // Closing the descriptor releases the lock; the file itself stays in the folder.
    close(_Descriptor);
}

} // namespace wl
