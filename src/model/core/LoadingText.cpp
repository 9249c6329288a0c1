/*
 * Collects the string keys of the tips and resolves a random one on request; ADD only appends, so
 * a reload needs Clear first.
 */
#include "model/core/LoadingText.h"

#include "engine/Random.h"
#include "model/online/CSVMgr.h"
#include "model/online/CsvRow.h"

namespace wl {

namespace {

std::vector<std::string> tips;

} // namespace

void LoadingText::Clear()
{
    tips.clear();
}

void LoadingText::ADD(const CsvRow& row)
{
    tips.push_back(row.Text(0));
}

std::string LoadingText::GetText()
{
    return tips.empty() ? "" : CSVMgr::GetString(tips[Random::Range(0, static_cast<int>(tips.size()))]);
}

} // namespace wl
