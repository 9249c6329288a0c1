#include "scenes/equipment/book/CollectBookItem.h"

#include "model/equipment/Collect.h"
#include "model/equipment/FishingRod.h"
#include "model/equipment/Rarity.h"
#include "scenes/core/Kit.h"
#include "scenes/equipment/book/CollectBookMgr.h"
#include "scenes/equipment/detail/EquipmentCard.h"
#include "scenes/equipment/zodiac/ZodiacCard.h"
#include "scenes/growth/skills/CatSkillInfoMgr.h"

namespace wl {

WL_ELEMENT(CollectBookItem);

namespace {

/// Enough of the frame's colour shows through an undiscovered entry's shape to tell its grade.
constexpr float SilhouetteAlpha = 0.8f;

} // namespace

void CollectBookItem::Bind(Layout& layout)
{
    _Cell = layout["Cell"];
    _Sprite = {layout["."], layout["Cell"], layout["Cell/Picture"], layout["RankBox"], layout["TopRankBox"]};
    _TopRank = layout["TopRank"];
    _Name = layout["Name"];
    _Cover = layout["Cover"];
    _Dot = layout["Claimable"];
    layout.OnClick(".", &CollectBookItem::OnClick);
    layout.OnClick("Cell", &CollectBookItem::OnClick);
}

void CollectBookItem::SetScreen()
{
    _Entry = CollectBookMgr::Instance().GetEntry(_Num);
    _Cell->SetItem(_Entry._Thing);
    _Cell->SetAmount("");
    if (_Entry.IsFish()) {
        _Sprite.Frame->SetSprite("color_box02");
        _Sprite.Picture->SetPicture(ResourceMgr::GetTexture("Fish", _Entry._Fish));
    }
    SetRank();
    _State.Forget();
    Update();
}

void CollectBookItem::SetRank()
{
    const Resource& thing = _Entry._Thing;
    // A fish has no grade, and a zodiac cell writes its own.
    const bool hasPlate = !_Entry.IsFish() && thing.GetDataType() != DataType::Zodiac;
    // A guardian's rank is too long to share the foot with the lock.
    const bool onTop = hasPlate && thing.GetDataType() == DataType::Guardian;
    _Sprite.RankBox->SetActive(hasPlate && !onTop);
    _TopRank->SetActive(onTop);
    // The picture stands clear of the plate at its foot; the guardian's rank has a band of its own above it.
    _Cell->KeepClear(nullptr, &_Sprite.RankBox->GetNode());
    if (!hasPlate)
        return;
    Sprite& plate = onTop ? *_Sprite.TopRankBox : *_Sprite.RankBox;
    plate.SetSprite(Format("sub_box_label0{0}", Rarity::GradeOf(thing)));
    plate.GetNode().Get<Label>().SetText(Rarity::Describe(thing));
}

void CollectBookItem::Update()
{
    const int state = _Entry.GetState();
    if (!_State.ChangesTo(state))
        return;
    // What is still to be found shows only its shape, in ink, on every tab alike.
    const bool missing = state == BookState::Missing;
    _Cover->SetActive(missing);
    // A rod's grade ring would give every locked rod of a grade one outline: its own shape stands alone.
    if (_Entry._Thing.GetDataType() == DataType::FishingRod)
        _Sprite.Picture->SetPicture(missing ? FishingRod::GetShape(_Entry._Thing.GetDataKey())
                                            : _Entry._Thing.GetTexture());
    _Sprite.Picture->SetSilhouette(missing);
    _Sprite.Picture->SetColor(missing ? Palette::Ink.WithAlpha(SilhouetteAlpha) : Palette::White);
    _Dot->SetActive(state == BookState::Collected);
    _Sprite.Card->SetSprite(state == BookState::Collected ? "card_selected" : "card");
    _Name->SetText(GetName(_Entry, state != BookState::Missing));
}

float CollectBookItem::RoomToAdd(std::span<const BookEntry> entries)
{
    // Measured with no name, the room is what the card leaves under its picture, whatever name it shows now.
    const std::string shown = _Name->Text();
    _Name->SetText("");
    const Vec2 room = _Name->GetNode().Size();
    float needed = 0;
    for (const BookEntry& entry : entries) {
        _Name->SetText(GetName(entry, entry.GetState() != BookState::Missing));
        needed = std::max(needed, _Name->NaturalSize(room.x).value_or(Vec2(0)).y);
    }
    _Name->SetText(shown);
    return needed - room.y;
}

std::string CollectBookItem::GetName(const BookEntry& entry, bool owned)
{
    if (entry.IsFish())
        return owned ? Collect::GetName(entry._Fish) : CSVMgr::GetString("UI_Question");
    return entry._Thing.GetName();
}

void CollectBookItem::OnClick()
{
    PlayClick();
    const int state = _Entry.GetState();
    if (state == BookState::Collected)
        Notice::Reward(_Entry.Claim());
    else if (state == BookState::Claimed || !_Entry.IsFish())
        ShowInfo();
}

void CollectBookItem::ShowInfo() const
{
    if (_Entry.IsFish())
        return CollectInfoMgr::Instance().Show(_Entry._Fish);
    const Resource& thing = _Entry._Thing;
    const int key = thing.GetDataKey();
    switch (thing.GetDataType()) {
    case DataType::Zodiac: return ZodiacInfoMgr::Instance().Show(key, static_cast<int>(thing.GetDataValue()));
    case DataType::CatSkill: return CatSkillInfoMgr::Instance().Show(key);
    default: return FishingRodInfoMgr::Instance().Show(thing.GetDataType(), key);
    }
}

} // namespace wl
