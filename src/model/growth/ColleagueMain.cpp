#include "model/growth/ColleagueMain.h"

#include "model/core/ResourceMgr.h"
#include "model/growth/ColleagueType.h"
#include "model/online/CSVMgr.h"

namespace wl {

void ColleagueMain::Clear()
{
    _CSV.Clear();
}

void ColleagueMain::ADD(const CsvRow& row)
{
    // The kind and key before each price are not read: it is always colleague material, then the colleague's stones.
    _CSV.Add(row.Int(0), {
                             ._Name = row.Text(1),
                             ._Texture = row.Text(2),
                             ._MaxLV = row.Int(3),
                             ._Potential = row.Long(4),
                             ._MaterialCost = row.Double(7),
                             ._StoneCost = row.Double(10),
                             ._Desc = {row.Text(11), row.Text(12), row.Text(13), row.Text(14), row.Text(15)},
                         });
}

std::string ColleagueMain::GetName(int key, int transcendence)
{
    return CSVMgr::GetString(_CSV.At(key, transcendence)._Name);
}

std::string ColleagueMain::GetDesc(int key, int transcendence, int line)
{
    const std::string& desc = _CSV.At(key, transcendence)._Desc.at(line);
    return desc.empty() ? desc : CSVMgr::GetString(desc);
}

const Picture* ColleagueMain::GetTexture(int key, int transcendence)
{
    const std::string look = ColleagueType::IsRecruited(key) ? GetTextureName(key, transcendence) : "0ho";
    return ResourceMgr::GetTexture("Colleague", fmt::format("{}_{}", key, look));
}

} // namespace wl
