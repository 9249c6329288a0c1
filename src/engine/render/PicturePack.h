#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct zip;

namespace wl {

struct Image;
struct Picture;

/// An open pack of pictures: a zip archive with an `Image` named "Folder/name" for each, and an "index" with a line for
/// each of name, size, density, pivot, nine-slice borders, inked part and opaque part.
class PicturePack {
public:
    /// Throws if the file is no archive.
    explicit PicturePack(std::filesystem::path file);

    std::vector<Picture> ReadIndex() const;
    Image ReadPixels(const Picture& picture) const;

private:
    std::string Read(const std::string& entry) const;

    std::filesystem::path _File;
    std::unique_ptr<zip, void (*)(zip*)> _Archive;
};

} // namespace wl
