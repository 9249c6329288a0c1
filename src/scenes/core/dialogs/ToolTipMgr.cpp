#include "scenes/core/dialogs/ToolTipMgr.h"

#include "engine/input/Input.h"
#include "model/core/Item.h"
#include "model/growth/CatSkill.h"
#include "scenes/core/Kit.h"

namespace wl {

WL_ELEMENT(ToolTipMgr);

namespace {

constexpr Vec2 BubbleOffset{105, 165};
/// The tail and the bubble's edge by it stand this much further from the thing than the offsets say, so that the tip
/// ends at the foot of a cell and leaves the count on it to be read.
constexpr float TipClearance = 24;
constexpr Vec2 TailOffset{105, 120 - TipClearance};
/// Half the height of the bubble that the offsets above were made for. Another keeps its edge by the tail there.
constexpr float BubbleHalfHeight = 108 - TipClearance;
constexpr float ScreenMargin = 20;

/// Empty for what is not counted.
std::string OwnedText(const Resource& resource)
{
    const int key = resource.GetDataKey();
    switch (resource.GetDataType()) {
    case DataType::Zodiac: return {};
    case DataType::CatSkill: return CatSkill::CheckCatSkill(key) ? Format("{0}", resource.GetCnt()) : "";
    case DataType::Item:
        if (key == Item::FreeDia || key == Item::Dia || key == Item::Emerald || key == Item::Mileage)
            return Format("{0}", resource.GetCnt());
        [[fallthrough]];
    default: return SystemMgr::GetDoubleString(resource.GetCnt(), true);
    }
}

} // namespace

void ToolTipMgr::Bind(Layout& layout)
{
    _Label.Name = layout["Name"];
    _Label.Description = layout["Description"];
    _Label.Quantity = layout["Quantity"];
    _Tail = layout["Tail"];
    _Picture = layout["Picture"];
    _Bubble = layout["Bubble"];
}

void ToolTipMgr::ShowAt(const Node& widget, const Resource& resource)
{
    PlayClick();
    Instance().Show(widget.ScreenPosition(), resource);
}

void ToolTipMgr::Show(Vec2 position, const Resource& resource)
{
    _Picture->SetPicture(resource.GetTexture());
    _Label.Name->SetText(resource.GetName());
    const std::string owned = OwnedText(resource);
    // A count of a thousand or more ends in the letter of its power of a thousand, which needs saying once.
    const bool hasUnit = !owned.empty() && owned.back() >= 'A' && owned.back() <= 'Z';
    _Label.Description->SetText(
        "[266A9D]" + resource.GetDesc() +
        (hasUnit ? "\n[-][6C63D9]" + CSVMgr::GetString("Units_Info", Format("{0:n0}", 1000)) : std::string()));
    _Label.Quantity->SetText(owned.empty() ? "" : CSVMgr::GetString("Quantity_Count", owned));
    _Label.Quantity->GetNode().SetActive(!owned.empty());
    Place(position);
    Open();
}

void ToolTipMgr::Place(Vec2 position)
{
    const Vec2 pointer = Input::Position();
    Vec2 side(pointer.x > ScreenWidth / 6 ? -1 : 1, pointer.y > ScreenHeight / 6 ? -1 : 1);
    // The bubble gives way at the screen's edge, while the tail keeps pointing at the thing.
    const float limit = (ScreenWidth - _Bubble->Size().x) / 2 - ScreenMargin;
    const auto bubbleFor = [&](Vec2 towards) {
        const Vec2 wanted = position + towards * BubbleOffset;
        const float shorter = BubbleHalfHeight - _Bubble->Size().y / 2;
        return Vec2(std::clamp(wanted.x, -limit, limit), wanted.y - towards.y * shorter);
    };
    const auto meets = [&](Vec2 bubble) {
        std::erase_if(_KeepClear, [](const Ref<Node>& node) { return !node; });
        const Rect box = Rect::Around(bubble, _Bubble->Size());
        return std::ranges::any_of(_KeepClear, [&](const Ref<Node>& node) {
            return node->IsActiveInHierarchy() &&
                   box.Overlaps(Rect::Around(node->ScreenPosition(), node->WorldBounds().Size()));
        });
    };
    // Above, where that would hide a title, it opens below the thing instead, while the window has room for it.
    if (const Vec2 below(side.x, -1); side.y > 0 && meets(bubbleFor(side)) && !meets(bubbleFor(below)) &&
                                      bubbleFor(below).y - _Bubble->Size().y / 2 >= -ScreenHeight / 2 + ScreenMargin)
        side = below;
    const Vec2 wanted = position + side * BubbleOffset;
    const Vec2 bubble = bubbleFor(side);
    _Bubble->SetPosition(bubble);
    _Tail->SetPosition(wanted - bubble - side * TailOffset);
    _Tail->SetFlip(false, side.y > 0);
}

void ToolTipMgr::KeepClear(Node& node)
{
    if (std::ranges::find(_KeepClear, Ref<Node>(node)) == _KeepClear.end())
        _KeepClear.emplace_back(node);
}

bool ToolTipMgr::Covers(const Node& node)
{
    const ToolTipMgr* tip = Find();
    if (!tip || !tip->isActive())
        return false;
    const auto seen = [](const Node& shown) {
        return Rect::Around(shown.ScreenPosition(), shown.WorldBounds().Size());
    };
    return seen(*tip->_Bubble).Overlaps(seen(node));
}

void ToolTipMgr::Click_Close()
{
    PlayClick();
    Close(false);
}

} // namespace wl
