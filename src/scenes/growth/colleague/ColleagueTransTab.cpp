/*
 * Sets a colleague's present transcendence beside the next one, and starts either the filling of
 * its potential or the step itself. SetScreen draws what changes with the colleague or its step,
 * then hands over to Update, which reads potential, prices and button states afresh from the
 * model. Since both work from _IDX, the colleague has to be set before SetScreen. The click
 * handlers ask the model again before they act, and leave the redrawing of amounts to Update.
 */
#include "scenes/growth/colleague/ColleagueTransTab.h"

#include "model/core/Item.h"
#include "model/growth/ColleagueGrowth.h"
#include "model/growth/ColleagueMain.h"
#include "model/growth/ColleagueType.h"
#include "model/stage/Skill.h"
#include "scenes/core/Kit.h"
#include "scenes/core/dialogs/Confirm.h"
#include "scenes/growth/StatChange.h"
#include "scenes/growth/colleague/ColleagueInfoMgr.h"
#include "scenes/growth/colleague/ColleaguePortrait.h"
#include "scenes/growth/colleague/ItemCounter.h"
#include "scenes/stage/screen/StageUIMgr.h"

namespace wl {

WL_ELEMENT(ColleagueTransTab);

void ColleagueTransTab::Bind(Layout& layout)
{
    _Label = {layout["Potential"], layout["Transcend/Caption"]};
    _Portrait = layout["Portrait"];
    _NextPortrait = layout["NextPortrait"];
    _Arrow = layout["Arrow"];
    _MaxLevel = layout["MaxLevel"];
    _Notices = layout.All("Notice");
    _NoticeKinds = layout.All("Notice", "Name");
    _NoticeNames = layout.All("Notice", "Value");
    _Slider = layout["PotentialBar"];
    _Material = layout["MaterialPrice"];
    _Stones = layout["StonePrice"];
    _Cost = layout["Price/Cost"];
    _Done = layout["Price/Done"];
    _Fill = layout["Fill"];
    _Transcend = layout["Transcend"];
    layout.OnClick("Fill", &ColleagueTransTab::Click_LatentFill);
    layout.OnClick("Transcend", &ColleagueTransTab::Click_Trans);
}

void ColleagueTransTab::SetScreen()
{
    const int transcendence = ColleagueType::GetTranscendence(_IDX);
    const bool last = ColleagueGrowth::IsLastTranscendence(_IDX);
    const std::string maxLevel = ToText(ColleagueMain::GetMaxLevel(_IDX, transcendence));

    _Portrait->Set(_IDX);
    _Arrow->SetActive(!last);
    _NextPortrait->SetActive(!last);
    _Label.Transcend->SetKey(last ? "Max" : "Transcendence");
    // The next portrait and the next maximum level are asked for only when a next step exists. At
    // the last one a single final value is shown.
    if (last) {
        _MaxLevel->SetFinal(maxLevel);
    } else {
        _NextPortrait->Set(_IDX, transcendence + 1);
        _MaxLevel->Set(maxLevel, ToText(ColleagueMain::GetMaxLevel(_IDX, transcendence + 1)));
    }
    SetNotices(transcendence + 1);
    // Draws bar, prices and buttons at once, so they don't show the former colleague until the
    // next frame step.
    Update();
}

// Skills fill the panels from the front, and the ability slot takes the last. With three panels,
// one new skill and a slot to unlock, panels 0 and 2 show and panel 1 stays hidden.
void ColleagueTransTab::SetNotices(int transcendence)
{
    // Hidden first, because a panel that gets no notice this time would otherwise keep the one
    // from an earlier call.
    for (const Ref<Node>& notice : _Notices)
        notice->SetActive(false);
    const std::vector<int> skills = Skill::GetKey(_IDX, transcendence);
    // The smaller of the two counts keeps the index valid for both lists. Skills beyond the number
    // of panels get no notice.
    for (size_t panel = 0; panel < std::min(skills.size(), _Notices.size()); ++panel)
        SetNotice(panel, "NewSkill", Skill::GetName(skills[panel]));
    // The slot is announced only for the very step that unlocks it, and only while it has not been
    // extended yet.
    if (ColleagueType::GetUnlockAbilitySlot(_IDX) == transcendence && ColleagueType::GetAbilityExtend(_IDX) == 0)
        SetNotice(_Notices.size() - 1, "AbilitySlot", CSVMgr::GetString("AbilitySlot_Cnt"));
}

// The same index reaches into three lists taken from the same "Notice" elements, so it must be
// below their size.
void ColleagueTransTab::SetNotice(size_t panel, std::string_view kind, std::string_view name)
{
    _Notices[panel]->SetActive(true);
    _NoticeKinds[panel]->SetKey(kind);
    _NoticeNames[panel]->SetText(name);
}

void ColleagueTransTab::Update()
{
    const bool last = ColleagueGrowth::IsLastTranscendence(_IDX);
    const bool full = ColleagueType::GetTransable(_IDX);
    const ColleagueGrowth::Price price = ColleagueGrowth::GetFillPrice(_IDX);
    const std::int64_t requirement = ColleagueMain::GetPotential(_IDX, ColleagueType::GetTranscendence(_IDX));

    // At the last step no amount is passed, which makes the counter show a dash instead of a
    // price.
    _Material->SetAmount(Item::ColleagueMaterial, last ? std::nullopt : std::optional(price._Material));
    _Stones->SetAmount(ColleagueType::GetItem(_IDX), last ? std::nullopt : std::optional(price._Stones));
    _Label.Potential->SetText(last ? CSVMgr::GetString("Max")
                                   : Format("{0}/{1}", ColleagueType::GetPotential(_IDX), requirement));
    // At the last step the bar reads "Max", so it stands full rather than as an empty track.
    _Slider->SetValue(last ? 1 : ColleagueGrowth::GetPotentialShare(_IDX));
    // After the last step there is nothing to pay or fill: one line says so, above the one button.
    _Cost->SetActive(!last);
    _Done->SetActive(last);
    _Fill->SetActive(!last);
    // The two flags exclude each other through `full`: filling needs potential still missing and a
    // payable price, the step needs it complete. At the last step both are false.
    SetLook(*_Fill, ButtonLook::secondary, !last && !full && ColleagueGrowth::CanPay(_IDX, price));
    SetLook(*_Transcend, ButtonLook::reward, !last && full);
}

void ColleagueTransTab::Click_Trans()
{
    PlayClick();
    // The skill bar also leads here in the middle of a boss fight or a side mode, which no rescue may cut short.
    StageUIMgr* stage = StageUIMgr::Find();
    if (!stage)
        return Notice::ToastKey("Transcendence_OnStage");
    // A refusal leaves the screen open and the stage as it was, so this has to come before the
    // change of game state.
    if (!ColleagueGrowth::PrepareTranscendence(_IDX))
        return;
    stage->SetGameState(GameState::Rescue);
    ColleagueInfoMgr::Instance().Close();
}

void ColleagueTransTab::Click_LatentFill()
{
    PlayClick();
    // The question comes up only if the check passes. The dialog's action holds a copy of the key
    // and not the tab, so it fills the colleague that was asked about even if the tab has moved to
    // another since.
    if (ColleagueGrowth::CheckFill(_IDX))
        Confirm("UI_colleague_msg_09", [key = _IDX] { ColleagueGrowth::Fill(key); });
}

} // namespace wl
