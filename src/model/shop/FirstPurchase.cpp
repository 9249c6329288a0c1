/*
 * Numbers the bonus rewards in table order and pays them out once, moving the account from Waiting
 * to Claimed.
 */
#include "model/shop/FirstPurchase.h"

#include "model/core/Player.h"
#include "model/core/ResourceCells.h"
#include "model/online/AttributionMgr.h"

#include <algorithm>

namespace wl {

void FirstPurchase::ADD(const CsvRow& row)
{
    CsvCursor cells(row);
    // The key is the count before the add, so rows get 0, 1, 2 and so on, which Claim relies on to
    // walk them by index.
    _CSV.Add(GetCnt(), ReadResource(cells));
}

std::vector<Resource> FirstPurchase::Claim(int shownCnt)
{
    if (Player::GetFirstPurchase() != Waiting)
        return {};
    AttributionMgr::Event(AttributionToken::FirstPurchaseBonus);
    std::vector<Resource> granted;
    for (int num = 0; num < std::min(shownCnt, GetCnt()); ++num)
        Append(granted, GetReward(num).Receive());
    Player::SetFirstPurchase(Claimed, true);
    return granted;
}

} // namespace wl
