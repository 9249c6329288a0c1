/*
 * Keeps two integers per name, filled row by row through `ADD` and read either singly or as a
 * chapter and stage to reach.
 */
#include "model/core/Config.h"

#include "model/core/Player.h"
#include "model/online/CsvRow.h"
#include "model/online/KeyedRows.h"
#include "model/stage/Chapter.h"

#include <array>

namespace wl {

namespace {

KeyedRows<std::string, std::array<int, 2>> values("Config");

} // namespace

void Config::Clear()
{
    values.Clear();
}

void Config::ADD(const CsvRow& row)
{
    values.Add(row.Text(0), {row.Int(1), row.Int(2)});
}

int Config::GetValue(std::string_view key, int num)
{
    // The array's `at` throws for a `num` other than 0 or 1.
    return values.At(std::string(key)).at(num);
}

bool Config::IsStageUnlocked(std::string_view key)
{
    const auto [chapter, stage] = values.At(std::string(key));
    const int current = Chapter::GetChapter();
    // With {3, 5}, chapter 3 stage 5 passes and so does chapter 4 at stage 1, but chapter 3 stage
    // 4 does not.
    return chapter < current || (chapter == current && Player::GetStage() >= stage);
}

} // namespace wl
