// The countries whose game server can be chosen, in the order of the server screen.
#pragma once

#include "model/online/CsvRow.h"
#include "model/online/KeyedRows.h"

namespace wl {

class Server {
public:
    static void Clear() { _CSV.Clear(); }
    static void ADD(const CsvRow& row);

    static int GetCnt() { return _CSV.Size(); }
    /// The country code.
    static const std::string& GetKey(int index) { return _CSV.KeyAt(index); }
    static std::string GetName(int index);

private:
    struct CSV {
        std::string _Name;
    };

    static inline KeyedRows<std::string, CSV> _CSV{"Server"};
};

} // namespace wl
