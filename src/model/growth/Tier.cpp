#include "model/growth/Tier.h"

#include "model/core/ResourceMgr.h"
#include "model/online/CSVMgr.h"

namespace wl {

void Tier::Clear()
{
    _CSV.Clear();
}

void Tier::ADD(const CsvRow& row)
{
    _CSV.Add(_CSV.Size(), {._Name = row.Text(1),
                           ._Texture = row.Text(2),
                           ._StatValue = row.Int(3),
                           ._Level = row.Int(4),
                           ._Info = row.Text(5)});
}

std::string Tier::GetName(int tier)
{
    return CSVMgr::GetString(_CSV.At(tier)._Name);
}

const Picture* Tier::GetTexture(int tier)
{
    return ResourceMgr::GetTexture("Tier", _CSV.At(tier)._Texture);
}

} // namespace wl
