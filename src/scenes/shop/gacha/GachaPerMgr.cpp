/*
 * Builds the page of odds for one gacha at one level. Show stores the key and the level, then
 * SetScreen draws the heading with its arrows and SetScroll rebuilds the blocks; Click_Page
 * repeats both for the neighbouring level. Each block is a GachaPerItem for one slot of GachaOdds,
 * and it fills itself with one GachaPerListItem for each entry of the slot.
 */
#include "scenes/shop/gacha/GachaPerMgr.h"

#include "engine/layout/LayoutLibrary.h"
#include "model/core/RareType.h"
#include "model/equipment/Rarity.h"
#include "model/shop/Gacha.h"
#include "model/shop/GachaType.h"
#include "model/stage/Skill.h"
#include "scenes/core/Kit.h"
#include "scenes/shop/gacha/GradedItem.h"

namespace wl {

WL_ELEMENT(GachaPerMgr);
WL_ELEMENT(GachaPerItem);

namespace {

bool IsPassive(const Resource& reward)
{
    // The type is tested first, so that the key is looked up as a skill only when it belongs to
    // one.
    return reward.GetDataType() == DataType::CatSkill && Skill::GetSkillType(reward.GetDataKey()) == SkillType::passive;
}

class GachaPerListItem : public Component {
public:
    void SetItem(const GachaOdds::Entry& entry)
    {
        const Resource& reward = entry._Reward;
        // A guardian's rank is too long for the tag, which would cover the portrait: it goes under the tile.
        const bool guardian = reward.GetDataType() == DataType::Guardian;
        _Item->SetItem(reward, !guardian);
        _Rank->SetActive(guardian);
        if (guardian)
            _Rank->SetText(CSVMgr::GetString("Guardian_Grade", reward.GetDataKey()));
        _Chance->SetText(entry._Chance);
        _Passive->SetActive(IsPassive(reward));
    }

private:
    void Bind(Layout& layout) override
    {
        _Item = layout["Item"];
        _Chance = layout["Chance"];
        _Rank = layout["Rank"];
        _Passive = layout["Passive"];
    }

    Ref<GradedItem> _Item;
    Ref<Label> _Chance, _Rank;
    Ref<Node> _Passive;
};

WL_ELEMENT(GachaPerListItem);

constexpr float DimmedAlpha = 0.4F;

// Names each copy by its place among its siblings, counted from 0.
template <class Item>
Item& AddNumbered(std::string_view prefab, Node& parent, int num)
{
    Node& node = Instantiate(prefab, parent);
    node.SetName(std::to_string(num));
    return node.Get<Item>();
}

} // namespace

void GachaPerMgr::Bind(Layout& layout)
{
    _Level = layout["Level"];
    _Prev = layout["Prev"];
    _Next = layout["Next"];
    _Scroll = layout["Scroll"];
    _Slots = layout["Slots"];
    _More = layout["More"];
    _PassiveKey = layout["PassiveKey"];
    layout.OnClick("Prev", [this] { Click_Page(-1); });
    layout.OnClick("Next", [this] { Click_Page(1); });
}

void GachaPerMgr::Update()
{
    constexpr float nearEnd = 8;
    // With a MaxOffset of 300 the hint goes out from 292 on. A page that fits, with a MaxOffset of
    // 0, never shows it.
    _More->SetActive(_Scroll->Offset() < _Scroll->MaxOffset() - nearEnd);
}

void GachaPerMgr::Show(int gachaKey, int gachaLV)
{
    _GachaKey = gachaKey;
    _GachaLV = gachaLV;
    SetScreen();
    SetScroll();
    Open();
}

void GachaPerMgr::SetScreen()
{
    _Level->SetText(CSVMgr::GetString(fmt::format("Gacha_{}_LV", GachaKey::GetKind(_GachaKey)), _GachaLV));
    _Prev->SetActive(_GachaKey != GachaKey::Zodiac);
    _Next->SetActive(_GachaKey != GachaKey::Zodiac);
    // The looks only mark the first and the last level; the clamp in Click_Page is what keeps the
    // level in range.
    SetLook(*_Prev, ButtonLook::violet, _GachaLV > Gacha::FirstLevel);
    SetLook(*_Next, ButtonLook::violet, _GachaLV < GachaType::Get_LevelCnt(_GachaKey));
}

void GachaPerMgr::SetScroll()
{
    _Slots->DestroyChildren();
    // Gathered over all the slots, so a single passive skill anywhere on the page brings up the
    // key that explains the mark.
    bool passive = false;
    for (int num = 0; const GachaOdds::Slot& slot : GachaOdds::Get(_GachaKey, _GachaLV)) {
        AddNumbered<GachaPerItem>("Shop/GachaPerItem", *_Slots, num++).SetItem(slot);
        passive = passive || std::ranges::any_of(
                                 slot._Entries, [](const GachaOdds::Entry& entry) { return IsPassive(entry._Reward); });
    }
    _PassiveKey->SetActive(passive);
    // Without this a new level would open at the place where the last one had been scrolled to.
    _Scroll->SetOffset(0);
}

void GachaPerMgr::Click_Page(int step)
{
    PlayClick();
    // At the last level a step of 1 gives the same level again, and the page is simply redrawn.
    // The clamp needs a level count that is not below FirstLevel.
    _GachaLV = std::clamp(_GachaLV + step, Gacha::FirstLevel, GachaType::Get_LevelCnt(_GachaKey));
    SetScreen();
    SetScroll();
}

void GachaPerItem::Bind(Layout& layout)
{
    _RareType = layout["RareType"];
    _GachaPer = layout["GachaPer"];
    _Band = layout["Band"];
    _Entries = layout["Entries"];
    _Note = layout["Note"];
}

void GachaPerItem::SetItem(const GachaOdds::Slot& slot)
{
    // The first entry stands for the whole slot in its type, its grade and its band colour. A slot
    // without entries would throw here.
    const Resource& first = slot._Entries.at(0)._Reward;
    // A reward without a rarity falls back to the grade of a default Rarity.
    const int grade = Rarity::Of(first).value_or(Rarity{})._Grade;
    // Guardians are headed by a range taken from the first and the last entry, so the entries must
    // be in order: keys 4, 5 and 6 give 4 and 6.
    if (first.GetDataType() == DataType::Guardian)
        _RareType->SetText(
            CSVMgr::GetString("Gacha_Guardian_Grade", first.GetDataKey(), slot._Entries.back()._Reward.GetDataKey()));
    else
        _RareType->SetText(NameOf(static_cast<RareType>(grade)));
    _GachaPer->SetText(slot._Chance);
    // The pieces' chances are shares of the grade's, which the page would otherwise seem to add up past 100%.
    if (slot._Drops)
        _Note->SetText(CSVMgr::GetString("Gacha_Per_Within", _RareType->Text()));
    else if (slot._FromLevel)
        _Note->SetText(CSVMgr::GetString("Gacha_Per_Later", *slot._FromLevel));
    else
        _Note->SetKey("Gacha_Per_Never");
    // Entries that cannot drop at this level stay listed but faded, whether they come at a later
    // level or not at all.
    _Entries->SetAlpha(slot._Drops ? 1 : DimmedAlpha);
    _Band->SetColor(slot._Drops ? Palette::Grade(grade) : Palette::Disabled);
    for (int num = 0; const GachaOdds::Entry& entry : slot._Entries)
        AddNumbered<GachaPerListItem>("Shop/GachaPerListItem", *_Entries, num++).SetItem(entry);
}

} // namespace wl
