/*
 * File helpers for packing steps that may run again over the same output. ListFiles supplies the
 * sorted paths on which the folder functions work. MirrorFolder joins the parts: it copies with
 * WriteIfChanged, notes each target and has RemoveAllBut delete the rest.
 */
#include "pack/Files.h"

#include "base/Crypto.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <iterator>
#include <sstream>

namespace wl::pack {

std::vector<fs::path> ListFiles(const fs::path& folder, std::string_view extension)
{
    std::vector<fs::path> files;
    if (!fs::is_directory(folder))
        return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension))
            files.push_back(entry.path());
    }
    // Directory iteration has no fixed order; sorting makes the result repeatable.
    std::ranges::sort(files);
    return files;
}

void ReplaceFile(const fs::path& file, const std::function<void(const fs::path&)>& make)
{
    static std::atomic<int> drafts = 0;
    fs::create_directories(file.parent_path());
    // The draft lies beside the target so that the rename stays on one file system and swaps the
    // file in one step. Process id and counter keep drafts of different processes and threads
    // apart.
    const fs::path draft =
        file.parent_path() / fmt::format("draft-{}-{}{}", getpid(), drafts++, file.extension().string());
    try {
        make(draft);
    } catch (...) {
        fs::remove(draft);
        throw;
    }
    fs::rename(draft, file);
}

void WriteIfChanged(const fs::path& file, std::string_view bytes)
{
    if (!fs::exists(file) || ReadFile(file) != bytes)
        WriteFileAtomic(file, bytes);
}

void RemoveAllBut(const fs::path& folder, const std::set<fs::path>& kept)
{
    for (const fs::path& file : ListFiles(folder)) {
        // Paths are compared as written, so kept must be built from the same folder value.
        if (!kept.contains(file))
            fs::remove(file);
    }
}

void MirrorFolder(const fs::path& from, const fs::path& to)
{
    std::set<fs::path> copies;
    for (const fs::path& file : ListFiles(from)) {
        const fs::path copy = to / file.lexically_relative(from);
        WriteIfChanged(copy, ReadFile(file));
        copies.insert(copy);
    }
    // With a missing or empty source, copies is empty and the target loses its files.
    RemoveAllBut(to, copies);
}

std::string Fingerprint(std::string_view bytes)
{
    constexpr int KeptDigits = 32;
    return Sha256Text(bytes).substr(0, KeptDigits);
}

int LineAt(std::string_view text, std::ptrdiff_t offset)
{
    return 1 + static_cast<int>(std::ranges::count(text.substr(0, std::max<std::ptrdiff_t>(offset, 0)), '\n'));
}

std::vector<std::string> Words(std::string_view text)
{
    std::istringstream stream{std::string(text)};
    return {std::istream_iterator<std::string>(stream), {}};
}

} // namespace wl::pack
