/*
 * Turns a kind, a key and an amount into calls on the table that owns the kind. KindOf builds a
 * record of function pointers, and the getters, UseConfirm and Receive each take the pointer they
 * need and give a neutral result when it is null. Callers ask Check before Use, which leads to
 * UseConfirm at once or after an advert. The recipe methods work on the ingredients in _Synthetic,
 * which only the two-argument constructor fills.
 */
#include "model/core/Resource.h"

#include "base/Format.h"
#include "base/Log.h"
#include "model/core/ChargeItem.h"
#include "model/core/Element.h"
#include "model/core/Item.h"
#include "model/core/Notice.h"
#include "model/core/Saturate.h"
#include "model/core/SystemMgr.h"
#include "model/equipment/Artifact.h"
#include "model/equipment/FishingRod.h"
#include "model/equipment/FishingRodSkin.h"
#include "model/equipment/Guardian.h"
#include "model/equipment/Treasure.h"
#include "model/equipment/Zodiac.h"
#include "model/growth/CatSkill.h"
#include "model/growth/Skin.h"
#include "model/online/Advertise.h"
#include "model/online/CSVMgr.h"
#include "model/online/OrvekMgr.h"
#include "model/shop/Monthly.h"
#include "model/shop/RandomBox.h"
#include "model/stage/Buff.h"
#include "model/stage/Skill.h"

namespace wl {

namespace {

/// What a kind of thing is made of. An operation that the kind lacks is left null.
struct Kind {
    const Picture* (*_Texture)(int key) = nullptr;
    std::string (*_Name)(int key) = nullptr;
    std::string (*_Desc)(int key) = nullptr;
    double (*_Owned)(int key) = nullptr;
    double (*_Cap)(int key) = nullptr;
    // Null for a kind with nothing to deduct; UseConfirm then goes straight to the callback.
    void (*_Pay)(int key, double amount) = nullptr;
    void (*_Grant)(int key, double amount) = nullptr;
};

/// The part of a kind that comes from a table with a picture, a name and a description for each key.
template <class Table>
Kind Shown()
{
    // The lambdas capture nothing, so they convert to plain function pointers. Unlike a getter's
    // own address, they also allow a convertible return type or extra defaulted parameters.
    return {._Texture = [](int key) { return Table::GetTexture(key); },
            ._Name = [](int key) { return Table::GetName(key); },
            ._Desc = [](int key) { return Table::GetDesc(key); }};
}

// The return converts the table's number type to double, so counts and balances share one
// signature.
template <class Table>
double Owned(int key)
{
    return Table::GetValue(key);
}

template <class Table>
double Cap(int key)
{
    return Table::GetMax(key);
}

/// Whole amounts of a balance, which is a double, and of a count, which is an int.
template <auto Change>
void Balance(int key, double amount)
{
    // Rounds toward zero: 2.9 changes the balance by 2.
    Change(key, std::trunc(amount));
}

template <auto Change>
void Count(int key, double amount)
{
    // A plain cast of a double outside int's range would be undefined behaviour, hence the helper.
    Change(key, SaturateToInt(amount));
}

// The grant comes before the payment and both have the same type, so a swapped pair would still
// compile and make prices add instead of subtract.
template <class Table>
Kind Granted(decltype(Kind::_Owned) owned, decltype(Kind::_Grant) grant, decltype(Kind::_Pay) pay = nullptr)
{
    Kind kind = Shown<Table>();
    kind._Owned = owned;
    kind._Grant = grant;
    kind._Pay = pay;
    return kind;
}

// The record is rebuilt on each call and holds no state. The switch has no default, so a compiler
// that warns about unhandled enumerators can point to a newly added kind.
Kind KindOf(DataType dataType)
{
    switch (dataType) {
    case DataType::Item: {
        Kind item = Granted<Item>(Owned<Item>, Balance<Item::AddValue>, Balance<Item::UseValue>);
        item._Cap = Cap<Item>;
        return item;
    }
    // Shares the item table and its keys, but has neither a payment nor a cap, so GetMax gives 0.
    case DataType::Bonus: return Granted<Item>(Owned<Item>, Balance<Item::AddValue>);
    case DataType::Element:
        return Granted<Element>(Owned<Element>, Balance<Element::AddValue>, Balance<Element::UseValue>);
    // Treasures are spent as ingredients through Use(double), which calls the table itself, so no
    // payment is set here.
    case DataType::Treasure: return Granted<Treasure>(Owned<Treasure>, Balance<Treasure::AddValue>);
    case DataType::FishingRod:
        return Granted<FishingRod>(Owned<FishingRod>, Count<FishingRod::AddValue>, Count<FishingRod::UseValue>);
    case DataType::Artifact: return Granted<Artifact>(Owned<Artifact>, Count<Artifact::AddValue>);
    case DataType::Guardian: return Granted<Guardian>(Owned<Guardian>, Count<Guardian::AddValue>);
    // Passed directly, so the amount keeps its fraction, whereas Skin below gets it truncated.
    case DataType::FishingRodSkin: return Granted<FishingRodSkin>(FishingRodSkin::GetActive, FishingRodSkin::AddValue);
    case DataType::Skin: return Granted<Skin>(Skin::GetActive, Balance<Skin::AddValue>);
    // The amount is ignored: one grant is one AddValue for the key. With no owned count, GetCnt
    // gives 0.
    case DataType::Monthly: return Granted<Monthly>(nullptr, [](int key, double) { Monthly::AddValue(key); });
    // The picture also depends on the amount, which _Texture cannot take, so GetTexture calls
    // Zodiac itself; Receive does the same for the grant.
    case DataType::Zodiac: return {._Name = Zodiac::GetName, ._Desc = Zodiac::GetDesc};
    // Has no grant because Receive opens the box and grants its draws instead.
    case DataType::RandomBox: return Shown<RandomBox>();
    case DataType::Buff:
        // No owned count is given, because Buff::GetValue holds an end time for timed buffs and
        // not a quantity.
        return {._Texture = [](int key) { return Buff::GetTexture(key, Buff::ListIcon); },
                ._Name = Buff::GetName,
                ._Desc = Buff::GetDesc,
                ._Grant = [](int key, double) { Buff::AddValue(key); }};
    case DataType::CatSkill:
        // Picture and texts come from Skill, while the count and the grant go to CatSkill under
        // the same key.
        return {._Texture = Skill::GetTexture,
                ._Name = Skill::GetName,
                ._Desc = [](int key) { return Skill::GetDesc(key, true); },
                ._Owned = Owned<CatSkill>,
                ._Grant = Count<CatSkill::AddValue>};
    case DataType::AD:
        // Payment runs from UseConfirm, so after the video or when ad removal has skipped it. The
        // amount plays no part.
        return {
            ._Owned = Owned<Advertise>, ._Cap = Cap<Advertise>, ._Pay = [](int key, double) { Advertise::Show(key); }};
    case DataType::ChargeItem:
        return {._Owned = Owned<ChargeItem>, ._Cap = Cap<ChargeItem>, ._Pay = Count<ChargeItem::UseValue>};
    case DataType::None:
    case DataType::InApp:
    case DataType::Free: break;
    }
    return {};
}

bool HasNoViews(int slot)
{
    // A maximum of 0 means that views are not limited, so the views left are then not looked at.
    return Advertise::GetMax(slot) != 0 && Advertise::GetValue(slot) <= 0;
}

bool IsCoolingDown(int slot)
{
    // A cool-down of 0 means that the slot has none.
    return Advertise::GetCool(slot) != 0 && Advertise::GetRemainTime(slot) > 0;
}

/// A permanent buff can be had once, a timed one whenever it has run out.
bool IsBuffAvailable(int key)
{
    // For a timed buff the value is its end time. One that ends at 1000 is still refused at 1000
    // and available from 1001.
    return Buff::GetTime(key) == 0 ? Buff::GetValue(key) == 0 : Buff::GetValue(key) < SystemMgr::GetTimestamp();
}

/// Why the player cannot pay; empty for the kinds that refuse without a word.
std::string GetRefusal(DataType dataType, int key)
{
    switch (dataType) {
    case DataType::Item: return Item::GetNotEnough(key);
    case DataType::Element: return Element::GetNotEnough(key);
    // Reached only after CanPay has failed, so if views are left the cool-down must be the reason.
    case DataType::AD: return CSVMgr::GetString(HasNoViews(key) ? "NotEnoughAD" : "NotEnoughADCoolTime");
    default: return {};
    }
}

std::string FormatItem(std::string_view format, int key, double amount)
{
    // These four pass the number itself, so the caller's format controls its digits; other items
    // arrive as finished text.
    if (key == Item::FreeDia || key == Item::Dia || key == Item::Emerald || key == Item::Mileage)
        return Format(format, amount);
    // The range test needs the stone keys to stay contiguous, from FireStone up to LandStone.
    const bool isStone = key >= Item::FireStone && key <= Item::LandStone;
    return Format(format, SystemMgr::GetDoubleString(amount, !isStone));
}

std::string FormatDuration(double seconds)
{
    return SystemMgr::GetTime(seconds, 1);
}

} // namespace

// The multiplier must be set to 1 here because the member's default is 0, which would make each
// amount 0. A value of 50 gives 50, and 100 after SetMultiple(2).
Resource::Resource(DataType dataType, int dataKey, double dataValue, std::string productID)
    : _DataType(dataType), _DataKey(dataKey), _DataValue(dataValue), _Multiple(1), _ProductID(std::move(productID))
{
}

// Value and multiplier stay 0, so GetDataValue is 0. The recipe is held as this object's own list,
// so later changes to the table do not reach it.
Resource::Resource(DataType dataType, int dataKey) : _DataType(dataType), _DataKey(dataKey)
{
    if (dataType == DataType::Treasure)
        _Synthetic = Treasure::GetResource(dataKey);
    else if (dataType == DataType::Element)
        _Synthetic = Element::GetResource(dataKey);
}

const Picture* Resource::GetTexture() const
{
    // For this kind the amount selects the picture, so it is read without the multiplier, which
    // would select another one.
    if (_DataType == DataType::Zodiac)
        return Zodiac::GetTexture(_DataKey, SaturateToInt(_DataValue));
    const auto texture = KindOf(_DataType)._Texture;
    return texture ? texture(_DataKey) : nullptr;
}

std::string Resource::GetName() const
{
    if (_DataType == DataType::Zodiac)
        return Zodiac::GetFullName(_DataKey, SaturateToInt(_DataValue));
    const auto name = KindOf(_DataType)._Name;
    return name ? name(_DataKey) : "";
}

std::string Resource::GetDesc() const
{
    const auto desc = KindOf(_DataType)._Desc;
    return desc ? desc(_DataKey) : "";
}

std::string Resource::GetString(std::string_view format) const
{
    // Only items and the default case use the caller's format; the other kinds return their own
    // text or none.
    switch (_DataType) {
    case DataType::Item: return FormatItem(format, _DataKey, GetDataValue());
    case DataType::AD: return CSVMgr::GetString("AD");
    case DataType::InApp: return OrvekMgr::GetProductDisplayPrice(_ProductID);
    case DataType::Free: return CSVMgr::GetString("Free");
    case DataType::Bonus: return CSVMgr::GetString("Bonus_Amount", SystemMgr::GetDoubleString(GetDataValue(), true));
    case DataType::FishingRodSkin:
        // Types ordered before Timed have no duration to show, so this depends on the order of
        // that enum.
        return FishingRodSkin::GetType(_DataKey) < FishingRodSkin::Timed ? "" : FormatDuration(_DataValue);
    case DataType::Skin: return Skin::GetType(_DataKey) < Skin::Timed ? "" : FormatDuration(_DataValue);
    // The duration comes from the buff table, not from this resource's amount; 0 marks a permanent
    // buff.
    case DataType::Buff: return Buff::GetTime(_DataKey) == 0 ? "" : FormatDuration(Buff::GetTime(_DataKey));
    case DataType::Monthly: return FormatDuration(Monthly::GetTime(_DataKey));
    case DataType::Zodiac: return "";
    default: return Format(format, SystemMgr::GetDoubleString(GetDataValue(), true));
    }
}

std::string Resource::GetTime(std::string_view fallback) const
{
    constexpr int advertUnits = 2;
    constexpr int units = 3;
    switch (_DataType) {
    case DataType::AD:
        // The countdown shows only while views remain, since waiting out the cool-down would not
        // help a slot that has run out.
        if (!HasNoViews(_DataKey) && IsCoolingDown(_DataKey))
            return SystemMgr::GetTime(Advertise::GetRemainTime(_DataKey), advertUnits);
        return CSVMgr::GetString("AD");
    case DataType::ChargeItem: return SystemMgr::GetTime(ChargeItem::GetRemainTime(_DataKey), units);
    // The stored value is an end time, so the time left is its difference from now, and is
    // negative once the buff has ended.
    case DataType::Buff: return SystemMgr::GetTime(Buff::GetValue(_DataKey) - SystemMgr::GetTimestamp(), units);
    case DataType::Monthly: return SystemMgr::GetTime(Monthly::GetValue(_DataKey) - SystemMgr::GetTimestamp(), units);
    default: return std::string(fallback);
    }
}

double Resource::GetCnt() const
{
    const auto owned = KindOf(_DataType)._Owned;
    return owned ? owned(_DataKey) : 0;
}

double Resource::GetMax() const
{
    const auto cap = KindOf(_DataType)._Cap;
    return cap ? cap(_DataKey) : 0;
}

Vec2 Resource::GetPosition() const
{
    constexpr float besidePicture = 20;
    return {_DataType == DataType::Item ? besidePicture : 0, 0};
}

Vec2 Resource::GetLocalPosition() const
{
    return GetPosition() / 2.0f;
}

bool Resource::CanPay() const
{
    switch (_DataType) {
    case DataType::Item:
    case DataType::Element:
    case DataType::FishingRod:
    // The amount includes the multiplier: a price of 50 with multiplier 2 needs 100 owned.
    case DataType::ChargeItem: return GetCnt() >= GetDataValue();
    case DataType::AD: return !HasNoViews(_DataKey) && !IsCoolingDown(_DataKey);
    case DataType::Buff: return IsBuffAvailable(_DataKey);
    // Free and InApp come here, as they have no balance to compare, and so do kinds that are only
    // ever granted.
    default: return true;
    }
}

bool Resource::Check(bool toast) const
{
    if (CanPay())
        return true;
    // The text is built only when a toast is wanted. Kinds without one still return false, just
    // silently.
    if (const std::string refusal = toast ? GetRefusal(_DataType, _DataKey) : ""; !refusal.empty())
        Notice::Toast(refusal);
    return false;
}

void Resource::Use(Action onPaid) const
{
    if (_DataType == DataType::InApp)
        return OrvekMgr::Purchase(_ProductID);
    if (_DataType == DataType::AD) {
        // The callback keeps a copy of the price, because the video ends after this call has
        // returned and the original may be gone by then.
        if (!Buff::HasAdRemoval())
            return OrvekMgr::RewardVideoShow([price = *this, onPaid] { price.UseConfirm(onPaid); });
        // With ad removal the video is skipped but control falls through, so the slot's payment
        // and the callback still run at once.
        Notice::ToastKey("ADPackage_Use");
    }
    UseConfirm(onPaid);
}

void Resource::UseConfirm(const Action& onPaid) const
{
    // Payment comes before the callback, so whatever the callback reads or refreshes already sees
    // the new balance.
    if (const auto pay = KindOf(_DataType)._Pay)
        pay(_DataKey, GetDataValue());
    if (onPaid)
        onPaid();
}

std::vector<Resource> Resource::Receive() const
{
    if (_DataType == DataType::RandomBox) {
        // The number of draws is the multiplied amount rounded toward zero: 2.7 opens two.
        std::vector<Resource> draws = RandomBox::GetData(_DataKey, std::trunc(GetDataValue()));
        for (const Resource& draw : draws)
            draw.Receive();
        return draws;
    }

    // Copied first: a screen that hears of the grant may refill the field that holds this reward.
    std::vector<Resource> granted{*this};
    if (_DataType == DataType::Zodiac)
        Zodiac::AddData(_DataKey, SaturateToInt(_DataValue), 0, true);
    else if (const auto grant = KindOf(_DataType)._Grant)
        grant(_DataKey, GetDataValue());
    else
        granted.clear();
    // Empty for a kind that cannot be granted, such as Free, so a popup does not list something
    // that was not given.
    return granted;
}

// Passes the caller's amount on unrounded and ignores this resource's own amount, unlike the
// overload that pays a price.
void Resource::Use(double amount) const
{
    switch (_DataType) {
    case DataType::Item: return Item::UseValue(_DataKey, amount);
    case DataType::Element: return Element::UseValue(_DataKey, amount);
    case DataType::Treasure: return Treasure::UseValue(_DataKey, amount);
    default: return;
    }
}

void Resource::Receive(double amount) const
{
    switch (_DataType) {
    case DataType::Item: return Item::AddValue(_DataKey, amount);
    case DataType::Element: return Element::AddValue(_DataKey, amount);
    case DataType::Treasure: return Treasure::AddValue(_DataKey, amount);
    default: return;
    }
}

const Resource& Resource::GetSynthetic(int num) const
{
    // Throws instead of reading past the list: with two ingredients only 0 and 1 are accepted.
    if (num < 0 || num >= GetSyntheticCnt())
        throw Error("{} {} has no ingredient {}", NameOf(_DataType), _DataKey, num);
    return _Synthetic[num];
}

bool Resource::CheckSynthetic() const
{
    // A recipe whose first ingredient is of the kind None counts as no recipe, so real ingredients
    // must start in the first place.
    return !_Synthetic.empty() && _Synthetic.front()._DataType != DataType::None;
}

int Resource::GetEnableCnt() const
{
    // The starting limit fits in an int. Owning 10 and 7 of ingredients that cost 3 and 2 gives
    // 3.33 and 3.5, so the scarcer one decides with 3.33.
    constexpr double mostAtOnce = 1'000'000'000;
    double count = _Synthetic.empty() ? 0 : mostAtOnce;
    // An ingredient with amount 0 sets no limit: its quotient is infinite or NaN, neither compares
    // as smaller, and std::min then keeps its first argument. Swapping the arguments would let NaN
    // through.
    for (const Resource& ingredient : _Synthetic)
        count = std::min(count, ingredient.GetCnt() / ingredient.GetDataValue());
    return SaturateToInt(count);
}

bool Resource::CheckEnable(double count) const
{
    // Only elements are tested for room; other kinds pass, even items that have a cap.
    return _DataType != DataType::Element || Element::CheckEnable(_DataKey, count);
}

bool Resource::CheckReceive(double count) const
{
    // Amounts scale with the count: 3 per product for 5 products asks for room for 15. An empty
    // recipe passes.
    return std::ranges::all_of(_Synthetic, [=](const Resource& ingredient) {
        return ingredient.CheckEnable(ingredient.GetDataValue() * count);
    });
}

// Does not check the stock, so the count should not exceed GetEnableCnt. Ingredients other than
// items, elements and treasures are passed over by Use(double).
void Resource::UseSynthetic(double count) const
{
    for (const Resource& ingredient : _Synthetic)
        ingredient.Use(ingredient.GetDataValue() * count);
}

// The reverse of UseSynthetic. It does not test for room, which CheckReceive answers beforehand.
void Resource::ReceiveSynthetic(double count) const
{
    for (const Resource& ingredient : _Synthetic)
        ingredient.Receive(ingredient.GetDataValue() * count);
}

void Append(std::vector<Resource>& granted, const std::vector<Resource>& more)
{
    // The two lists must be different objects, since a vector may not insert a range of itself.
    granted.insert(granted.end(), more.begin(), more.end());
}

} // namespace wl
