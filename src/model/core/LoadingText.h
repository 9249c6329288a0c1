#pragma once

#include <string>

namespace wl {

class CsvRow;

/// The tips of the loading screen.
class LoadingText {
public:
    static void Clear();
    static void ADD(const CsvRow& row);

    /// A random tip; empty when there is none.
    static std::string GetText();
};

} // namespace wl
