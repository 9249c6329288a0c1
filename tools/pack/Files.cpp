#include "pack/Files.h"

#include <fmt/format.h>
#include <openssl/sha.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <fstream>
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
    std::ranges::sort(files);
    return files;
}

std::string ReadAll(const fs::path& file)
{
    std::string bytes(fs::file_size(file), '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
    return bytes;
}

void WriteAll(const fs::path& file, std::string_view bytes)
{
    if (!std::ofstream(file, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush())
        throw std::runtime_error(fmt::format("{}: cannot be written", file.string()));
}

void ReplaceFile(const fs::path& file, const std::function<void(const fs::path&)>& make)
{
    static std::atomic<int> drafts = 0;
    fs::create_directories(file.parent_path());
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
    if (!fs::exists(file) || ReadAll(file) != bytes)
        ReplaceFile(file, [&](const fs::path& draft) { WriteAll(draft, bytes); });
}

void RemoveAllBut(const fs::path& folder, const std::set<fs::path>& kept)
{
    for (const fs::path& file : ListFiles(folder)) {
        if (!kept.contains(file))
            fs::remove(file);
    }
}

void MirrorFolder(const fs::path& from, const fs::path& to)
{
    std::set<fs::path> copies;
    for (const fs::path& file : ListFiles(from)) {
        const fs::path copy = to / file.lexically_relative(from);
        WriteIfChanged(copy, ReadAll(file));
        copies.insert(copy);
    }
    RemoveAllBut(to, copies);
}

std::string Fingerprint(std::string_view bytes)
{
    constexpr int KeptBytes = 16;
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest.begin(), digest.begin() + KeptBytes, ""));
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
