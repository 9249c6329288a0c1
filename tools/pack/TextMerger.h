/// Joins files of localised texts into one table, and checks each row: a text in every language, the same placeholders
/// in all, and a key that stands nowhere else among the files that this merger has seen.
#pragma once

#include "pack/Job.h"

#include <map>

namespace wl {
struct TextRow;
}

namespace wl::pack {

class TextMerger {
public:
    explicit TextMerger(std::vector<std::string> languages);

    /// A bad row becomes a fault of the job and is left out.
    std::string Merge(Job& job, const std::vector<fs::path>& files);

private:
    void Check(const fs::path& file, const TextRow& row);

    std::vector<std::string> _Header;
    /// Where each key stands.
    std::map<std::string, std::string> _Places;
};

} // namespace wl::pack
