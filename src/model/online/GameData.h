// The game-data files: their list on the data server, their cache in the data folder, and the table class that each
// is loaded into. No table is built into the game.
#pragma once

#include "base/Signal.h"
#include "engine/time/Routine.h"

#include <span>
#include <string_view>

namespace wl {

struct CsvTable;

class GameData {
public:
    /// Downloads the files that are missing or changed and loads every file, in list order. A failure restarts.
    static Routine LoadCSV(Action loadEnd);

    /// Takes a file as it is served. A name that no table has is ignored.
    static void LoadTable(std::string_view name, std::string_view text);
    /// The enciphered tables: every file but "String".
    static std::span<const CsvTable> GetTables();

    /// For the title: the key of its status line, and the file in hand with the number of files.
    static inline Signal<std::string_view> _OnStatus;
    static inline Signal<int, int> _OnProgress;

private:
    static bool TryLoadTable(std::string_view name, std::string_view text);
};

} // namespace wl
