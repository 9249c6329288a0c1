/*
 * Keeps the profile picture table in one file-wide set of rows; both picture getters fall back to
 * row 0, so at least one row must be loaded first.
 */
#include "model/core/Profile.h"

#include "model/core/ResourceMgr.h"
#include "model/online/CsvRow.h"
#include "model/online/KeyedRows.h"

namespace wl {

namespace {

struct Row {
    int _Key;
    std::string _Texture0;
    std::string _Texture1;
};

KeyedRows<int, Row> rows("Profile");

const Row& RowOrFirst(int index)
{
    return rows.At(rows.Contains(index) ? index : 0);
}

} // namespace

void Profile::Clear()
{
    rows.Clear();
}

void Profile::ADD(const CsvRow& row)
{
    // The size before the insert becomes the key, so rows are numbered 0, 1, 2 in load order.
    rows.Add(rows.Size(), {row.Int(0), row.Text(1), row.Text(2)});
}

int Profile::GetCnt()
{
    return rows.Size();
}

const Picture* Profile::GetTexture0(int index)
{
    return ResourceMgr::GetTexture("Profile", RowOrFirst(index)._Texture0);
}

const Picture* Profile::GetTexture1(int index)
{
    return ResourceMgr::GetTexture("Profile", RowOrFirst(index)._Texture1);
}

} // namespace wl
