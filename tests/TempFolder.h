/*
 * Gives a test a folder of its own under the system's temporary directory, with shorthands for
 * naming and writing files in it.
 */
#pragma once

#include "base/Crypto.h"
#include "base/Files.h"

namespace wl {

/// An empty folder that is deleted with this object.
class TempFolder {
public:
    TempFolder() { std::filesystem::create_directories(_Path); }
    ~TempFolder() { std::filesystem::remove_all(_Path); }

    const std::filesystem::path& Path() const { return _Path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return _Path / name; }
    void Write(const std::filesystem::path& name, std::string_view bytes) const
    {
        WriteFileAtomic(_Path / name, bytes);
    }

private:
    // The random part keeps tests that run side by side out of each other's folders.
    std::filesystem::path _Path = std::filesystem::temp_directory_path() / ("whiskerline-" + RandomToken());
};

} // namespace wl
