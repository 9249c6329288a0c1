/*
 * Holding the button runs a routine that counts pieces up to the cost and reports each one through
 * _OnDrop, which the owning screen sets. The count lives only here: the player's stock is read but
 * not lowered, so the balance on show is worked out as stock minus count. SetItem begins a fresh
 * count.
 */
#include "scenes/stage/starmaking/StarMakingBtn.h"

#include "model/core/Element.h"
#include "scenes/core/Kit.h"
#include "scenes/core/dialogs/ToolTipMgr.h"
#include "scenes/equipment/crafting/SyntheticMgr.h"

namespace wl {
namespace {

constexpr std::string_view DropRoutine = "Drop";
constexpr double DropSeconds = 0.1;
/// A short balance on the night glass: pure red sinks into it, the alert colour stays clear.
constexpr Color ShortColor = Palette::Alert;

} // namespace

WL_ELEMENT(StarMakingBtn);

void StarMakingBtn::Bind(Layout& layout)
{
    _Label = {layout["Count"], layout["Balance"]};
    _Sprite = {layout["Drop"], layout["Attribute"], layout["Picture"]};
    _FullMark = layout["Full"];
    layout.OnPress(
        "Drop", [this] { OnPress(true); }, [this] { OnPress(false); });
    layout.OnClick("Owned", &StarMakingBtn::ToolTip_Element);
}

void StarMakingBtn::SetItem(const Resource& cost)
{
    _Cost = cost;
    _Cnt = 0;
    _Sprite.Picture->SetPicture(cost.GetTexture());
    // The button is used again for later costs, so the frame and mark that Drop sets on completion
    // are put back here.
    _Sprite.Frame->SetSprite("star_jbox01");
    _Sprite.Attribute->SetSprite(fmt::format("star_jbut0{}", Element::GetAttribute(cost.GetDataKey())));
    _FullMark->SetActive(false);
}

void StarMakingBtn::Update()
{
    const double owned = _Cost.GetCnt();
    _Label.Count->SetText(fmt::format("{}/{}", _Cnt, _Cost.GetDataValue()));
    _Label.Balance->SetText(SystemMgr::GetDoubleString(owned - _Cnt, true));
    // The colour compares the whole stock with the whole cost, not the balance: with 5 owned and 5
    // needed it stays white even as the balance falls to 0.
    _Label.Balance->SetColor(owned >= _Cost.GetDataValue() ? Palette::White : ShortColor);
}

void StarMakingBtn::OnPress(bool press)
{
    // Stopping first also covers a press while a drop is still running, so that two routines
    // cannot count together.
    StopRoutine(DropRoutine);
    if (press)
        StartRoutine(Drop(), DropRoutine);
}

void StarMakingBtn::ToolTip_Element()
{
    ToolTipMgr::Instance().Show(_Sprite.Picture->GetNode().ScreenPosition(), _Cost);
}

Routine StarMakingBtn::Drop()
{
    while (!Check()) {
        // Dropped pieces are still in the stock, so it must exceed the count for one more. With 3
        // owned and 5 needed, three pieces fall and the fourth pass ends here.
        if (_Cost.GetCnt() <= _Cnt) {
            OfferSynthesis();
            break;
        }
        ResourceMgr::PlayFX("ElementItem");
        // The count must rise before _OnDrop, since the screen asks Check() of the buttons within
        // that call.
        ++_Cnt;
        if (Check()) {
            _Sprite.Frame->SetSprite("star_jbox02");
            _FullMark->SetActive(true);
        }
        _OnDrop(_Cost);
        co_await Seconds(DropSeconds);
    }
}

void StarMakingBtn::OfferSynthesis()
{
    if (const Resource recipe(_Cost.GetDataType(), _Cost.GetDataKey()); recipe.CheckSynthetic())
        SyntheticMgr::Instance().Show(recipe);
    // The message is shown whether or not the synthesis dialog was opened.
    Notice::Toast(Element::GetNotEnough(_Cost.GetDataKey()));
}

} // namespace wl
