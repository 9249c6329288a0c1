/// The packer's dealings with files. Outputs are replaced whole and only when they change.
#pragma once

#include "base/Files.h"

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace wl::pack {

namespace fs = std::filesystem;

/// The files with that extension (all, if it is empty) anywhere under a folder, sorted. The folder need not exist.
std::vector<fs::path> ListFiles(const fs::path& folder, std::string_view extension = {});

/// Has `make` write a neighbour of `file` with the same extension, which then takes its place.
void ReplaceFile(const fs::path& file, const std::function<void(const fs::path&)>& make);
void WriteIfChanged(const fs::path& file, std::string_view bytes);
/// Deletes what an earlier run left under `folder` and this one did not make.
void RemoveAllBut(const fs::path& folder, const std::set<fs::path>& kept);
/// Makes `to` hold just the files of `from`.
void MirrorFolder(const fs::path& from, const fs::path& to);

/// A short name for these bytes and no others.
std::string Fingerprint(std::string_view bytes);
/// The line, from 1, on which a byte of a text lies.
int LineAt(std::string_view text, std::ptrdiff_t offset);
/// The parts of a text between blanks.
std::vector<std::string> Words(std::string_view text);

} // namespace wl::pack
