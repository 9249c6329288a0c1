/*
 * Keeps one number per sound name, filled row by row from a table; a name without a row reads as
 * 0.
 */
#include "model/core/Sound.h"

#include "model/online/CsvRow.h"
#include "model/online/KeyedRows.h"

namespace wl {

namespace {

KeyedRows<std::string, int> flags("Sound");

} // namespace

void Sound::Clear()
{
    flags.Clear();
}

void Sound::ADD(const CsvRow& row)
{
    flags.Add(row.Text(0), row.Int(1));
}

int Sound::GetValue(std::string_view name)
{
    const int* flag = flags.Find(std::string(name));
    return flag ? *flag : 0;
}

} // namespace wl
