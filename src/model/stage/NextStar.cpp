/*
 * Derives the next chapter's price from the current top chapter and pays it when the star is
 * placed. Place gathers the elements and hearts, checks them all, and only then spends and opens
 * the chapter; it does not test the position, which is what IsInsideArea is for.
 */
#include "model/stage/NextStar.h"

#include "model/core/Item.h"
#include "model/core/Player.h"
#include "model/stage/Chapter.h"
#include "model/stage/Stage.h"

namespace wl::NextStar {
namespace {

constexpr int IntroElementKeys[] = {3, 4, 5, 6};
constexpr double IntroElementAmount = 10;

// When short, the whole cost is received, not just the gap.
Resource Supply(const Resource& cost)
{
    if (!cost.Check(false))
        cost.Receive();
    return cost;
}

} // namespace

bool Exists()
{
    return Chapter::GetChapter() < Chapter::GetCnt();
}

bool IsOffered()
{
    // The player's stage runs one past the chapter's count once the last is beaten: with 50
    // stages, the offer starts at 51.
    return Exists() && Player::GetStage() > Stage::GetCnt(Chapter::GetChapter());
}

int GetChapter()
{
    return Chapter::GetChapter() + 1;
}

std::vector<Resource> GetElements()
{
    return Chapter::GetCost(Chapter::GetChapter());
}

Resource GetHearts()
{
    return {DataType::Item, Item::StarHeart, double(Chapter::GetHOSValue(Chapter::GetChapter()))};
}

bool IsInsideArea(Vec2 position)
{
    return position.x > Area._Min.x && position.x < Area._Max.x && position.y > Area._Min.y && position.y < Area._Max.y;
}

bool Place(Vec2 position)
{
    std::vector<Resource> costs = GetElements();
    costs.push_back(GetHearts());
    // Everything is checked before anything is used, so a shortage of one ingredient cannot cost
    // the others.
    if (!Exists() || !std::ranges::all_of(costs, [](const Resource& cost) { return cost.Check(true); }))
        return false;
    for (const Resource& cost : costs)
        cost.Use();
    // GetChapter here is this namespace's own, one above the current chapter.
    Chapter::SetValue(GetChapter(), position, true);
    return true;
}

std::vector<Resource> SupplyIntroElements()
{
    std::vector<Resource> costs;
    for (int key : IntroElementKeys)
        costs.push_back(Supply({DataType::Element, key, IntroElementAmount}));
    return costs;
}

Resource SupplyIntroHeart()
{
    return Supply({DataType::Item, Item::StarHeart, 1});
}

} // namespace wl::NextStar
