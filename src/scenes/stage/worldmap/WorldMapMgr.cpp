/*
 * Runs the world map screen as a small state machine. SetScreen is the way from one view to
 * another: it undoes what the old view set on the star map, slides it out, fills the new view and
 * slides that in. Close has no view and travels to the chapter instead. _Chapter is the star that
 * the panels describe, which need not be the chapter being played. Update refreshes only what can
 * change while a view stands.
 */
#include "scenes/stage/worldmap/WorldMapMgr.h"

#include "model/core/Player.h"
#include "model/stage/Chapter.h"
#include "model/stage/ChapterKey.h"
#include "model/stage/NextStar.h"
#include "model/stage/Star.h"
#include "scenes/core/Kit.h"
#include "scenes/core/dialogs/Toasts.h"
#include "scenes/core/dialogs/ToolTipMgr.h"
#include "scenes/core/parts/AnimationMgr.h"
#include "scenes/stage/lists/ChapterListMgr.h"
#include "scenes/stage/screen/StageUIMgr.h"
#include "scenes/stage/starmaking/StarMakingMgr.h"
#include "scenes/stage/worldmap/SpaceMgr.h"
#include "scenes/stage/worldmap/WorldMapItem.h"

namespace wl {
namespace {

std::string ChapterText(int chapter)
{
    return CSVMgr::GetString("Chapter_Number", chapter);
}

/// The star's name is held together by no-break spaces, so that a wrapped line never parts it.
std::string LockedText()
{
    std::string name = Chapter::GetName(Chapter::GetChapter());
    // The replacement holds no plain space, so searching on from the same place still moves
    // forward and the loop ends.
    for (std::size_t at = name.find(' '); at != std::string::npos; at = name.find(' ', at))
        name.replace(at, 1, "\u00A0");
    return CSVMgr::GetString("StarMaking_Locked", name);
}

} // namespace

WL_ELEMENT(WorldMapMgr);

void WorldMapMgr::Bind(Layout& layout)
{
    const Layout select = layout.In("Select"), info = layout.In("Info"), arrangement = layout.In("Arrangement");
    _Views[WorldMapState::Select] = {select["."], select.All("Slide")};
    _Views[WorldMapState::Info] = {info["."], info.All("Slide")};
    _Views[WorldMapState::Arrangement] = {arrangement["."], arrangement.All("Slide")};
    // A view is hidden only when its slide out has finished; after a slide in it stays active. The
    // first slide decides for the whole view, so each view needs at least one.
    for (auto& [state, view] : _Views)
        view._Slides.front()->_OnFinished = [node = view._Node](Tween& slide) { node->SetActive(slide.IsForward()); };

    _Select = {select["Chapter"],     select["Name"],        select["Hearts"],   select["HeartsCaption"],
               select["Blocked"],     select["Picture"],     select["NextStar"], select["Heart"],
               select["Make"],        select["NextChapter"], select["Make/Dot"], select["MakeFinger"],
               select["Receive/Dot"], select["List/Dot"]};
    select.OnClick("List", &WorldMapMgr::Click_ChapterList);
    select.OnClick("Receive", &WorldMapMgr::Click_AllReceive);
    select.OnClick("Make", &WorldMapMgr::Click_StarMaking);
    select.OnClick("Heart", &WorldMapMgr::ToolTip_Heart);
    info.OnClick("Move", &WorldMapMgr::Click_Move);
    info.OnClick("Next", &WorldMapMgr::Click_Next);
    info.OnClick("Prev", &WorldMapMgr::Click_Prev);
    BindStarInfo(info);
    for (const char* name : {"Focus", "Plate", "Prev", "Next"})
        ToastMgr::KeepClear(info[name].As<Node>());
    _WorldMapItem = arrangement["NewStar"];
}

void WorldMapMgr::Awake()
{
    ResourceMgr::_IsWorldMapOpen.Answer(*this, [this] { return isActive(); });
}

void WorldMapMgr::Show()
{
    // The view is filled before the popup opens, so that it does not appear with old contents.
    SetScreen(WorldMapState::Select, Player::GetChapterNow());
    Open();
}

void WorldMapMgr::Update()
{
    if (_WorldMapState == WorldMapState::Info) {
        RefreshStarInfo();
    } else if (_WorldMapState == WorldMapState::Select) {
        const bool offered = NextStar::IsOffered();
        // The dot and the finger show only while the newest open chapter is the one being played.
        // The button's look depends on the offer alone.
        const bool marked = offered && Chapter::GetChapter() == Player::GetChapterNow();
        SetLook(*_Select.Make, ButtonLook::reward, offered);
        // A greyed button says why beside the hearts, which may well be enough already: then the hearts' caption
        // leaves the word to it, since "enough to make it" would gainsay the reason.
        const bool blocked = !offered && NextStar::Exists();
        _Select.Blocked->SetActive(blocked);
        if (blocked) {
            _Select.Blocked->SetText(LockedText());
            const Resource hearts = NextStar::GetHearts();
            _Select.HeartsCaption->SetActive(hearts.GetCnt() < hearts.GetDataValue());
        } else {
            // Brings back the caption that the blocked case may have hidden.
            _Select.HeartsCaption->SetActive(true);
        }
        _Select.MakeDot->SetActive(marked);
        _Select.MakeFinger->SetActive(marked);
        _Select.RewardDot->SetActive(Star::GetRewardable());
        _Select.GuardianDot->SetActive(Star::GetEquipable());
    }
}

void WorldMapMgr::SetScreen(WorldMapState state, int chapter)
{
    _Chapter = chapter;
    // LeaveView and the PlayView inside it read _WorldMapState, so they must run before the new
    // state is stored. Picking another star in Select leaves and enters the same view; the forward
    // play comes last, so it ends up interactive.
    LeaveView();
    _WorldMapState = state;
    switch (state) {
    // Returns before PlayView, because _Views has no entry for Close and at() would throw.
    case WorldMapState::Close: return Travel();
    case WorldMapState::Select: SetSelect(); break;
    case WorldMapState::Info: SetInfo(false); break;
    case WorldMapState::Arrangement: SetArrangement(); break;
    }
    PlayView(true);
}

void WorldMapMgr::PlayView(bool forward)
{
    const View& view = _Views.at(_WorldMapState);
    view._Node->SetActive(true);
    // A view on its way out is still visible but no longer takes presses.
    view._Node->SetInteractive(forward);
    for (const Ref<Tween>& slide : view._Slides)
        slide->Play(forward);
}

void WorldMapMgr::LeaveView()
{
    // Each case takes back what its view put on the star map: the selection marker, the camera's
    // focus or the placing area.
    switch (_WorldMapState) {
    case WorldMapState::Close: return;
    case WorldMapState::Select: SpaceMgr::Instance().RejectStar(); break;
    case WorldMapState::Info: SpaceMgr::Instance().FocusOff(); break;
    case WorldMapState::Arrangement: SpaceMgr::Instance().ShowArea(false); break;
    }
    PlayView(false);
}

void WorldMapMgr::Travel()
{
    // Going back to the chapter being played keeps its stage, while another chapter is entered at
    // stage 0.
    Player::SetNext(_Chapter, _Chapter == Player::GetChapterNow() ? Player::GetStageNow() : 0, false);
    StageUIMgr::Instance().SetGameState(GameState::Stage);
}

void WorldMapMgr::SetSelect()
{
    SpaceMgr::Instance().SelectStar(_Chapter);
    SpaceMgr::Instance().SetZodiacTexture();
    _Select.Chapter->SetText(ChapterText(_Chapter));
    _Select.Name->SetText(Chapter::GetName(_Chapter));
    _Select.Picture->SetPicture(Chapter::GetTexture(_Chapter, Chapter::PanelPicture));
    _Select.Next->SetActive(NextStar::Exists());
    // Without a next star its panel is hidden, and the hearts and pictures below are not looked
    // up.
    if (!NextStar::Exists())
        return;
    const Resource hearts = NextStar::GetHearts();
    _Select.Hearts->SetText(Format("({0}/{1})", hearts.GetCnt(), hearts.GetDataValue()));
    // The caption says what the two counts mean for the player: enough already, or how many are still missing.
    const double missing = hearts.GetDataValue() - hearts.GetCnt();
    // With 30 of 50 hearts the label reads (30/50) and the caption gets 20. A count above the need
    // makes missing negative, which also reads as enough.
    _Select.HeartsCaption->SetText(missing > 0 ? CSVMgr::GetString("NextStar_HeartsShort", missing)
                                               : CSVMgr::GetString("NextStar_HeartsEnough"));
    _Select.Heart->SetPicture(hearts.GetTexture());
    _Select.NextStar->SetPicture(Chapter::GetTexture(NextStar::GetChapter(), Chapter::StarPicture));
}

void WorldMapMgr::SetInfo(bool arrow)
{
    SpaceMgr::Instance().FocusOn(_Chapter, arrow);
    _Info.Picture->SetPicture(Chapter::GetTexture(_Chapter, Chapter::PanelPicture));
    _Info.Chapter->SetText(ChapterText(_Chapter));
    _Info.Name->SetText(Chapter::GetName(_Chapter));
    SetStarInfo();
}

void WorldMapMgr::SetArrangement()
{
    _WorldMapItem->SetWorldMapItem();
    // Must come after LeaveView, as leaving the info view starts a zoom back that this reset
    // cancels.
    SpaceMgr::Instance().ResetCameraPos();
    SpaceMgr::Instance().ShowArea(true);
}

void WorldMapMgr::CreateStar(Vec2 position)
{
    // On success the newest chapter is the star just placed, and its panel opens. Otherwise the
    // map returns to the star that was selected before.
    if (SpaceMgr::Instance().CreateStar(position))
        SetScreen(WorldMapState::Info, Chapter::GetChapter());
    else
        SetScreen(WorldMapState::Select, _Chapter);
}

void WorldMapMgr::Click_Close()
{
    PlayClick();
    // Steps back one level: from a star's panel to the selection, and from there to the chapter
    // being played, whichever star is selected. While a star is being placed, nothing but the
    // click happens.
    if (_WorldMapState == WorldMapState::Info)
        SetScreen(WorldMapState::Select, _Chapter);
    else if (_WorldMapState == WorldMapState::Select)
        SetScreen(WorldMapState::Close, Player::GetChapterNow());
}

void WorldMapMgr::Click_Move()
{
    PlayClick();
    // Unlike Click_Close, this travels to the star on show.
    SetScreen(WorldMapState::Close, _Chapter);
}

void WorldMapMgr::Click_Next()
{
    PlayClick();
    // The arrows wrap around: with five open chapters, Next on the fifth leads to the first, and
    // Prev on the first to the fifth.
    _Chapter = _Chapter < Chapter::GetChapter() ? _Chapter + 1 : ChapterKey::First;
    // Called directly and not through SetScreen, so the view does not slide again and the focus is
    // not dropped: the camera glides from star to star and keeps the size to return to.
    SetInfo(true);
}

void WorldMapMgr::Click_Prev()
{
    PlayClick();
    _Chapter = _Chapter > ChapterKey::First ? _Chapter - 1 : Chapter::GetChapter();
    SetInfo(true);
}

void WorldMapMgr::Click_ChapterList()
{
    PlayClick();
    ChapterListMgr::Instance().Show();
}

void WorldMapMgr::Click_StarMaking()
{
    PlayClick();
    // The greyed button still takes clicks, and answers with the reason.
    if (!NextStar::IsOffered())
        return Notice::Toast(LockedText());
    // The waiting notice stays up while the cover closes; MoveStarMaking takes it down once that
    // is done.
    Notice::ShowWaiting(true);
    AnimationMgr::Instance().Show(AnimationMgr::Cover, WhileAlive(*this, [this] { MoveStarMaking(); }));
}

void WorldMapMgr::MoveStarMaking()
{
    Notice::HideWaiting();
    // The back key may have left the map while the screen was being covered.
    if (_WorldMapState == WorldMapState::Select)
        StarMakingMgr::Instance().Show();
    // Runs even if the map was left in the meantime, or the screen would stay covered.
    AnimationMgr::Instance().Show(AnimationMgr::Uncover);
}

void WorldMapMgr::Click_AllReceive()
{
    PlayClick();
    SpaceMgr::Instance().Receive_AllReward();
}

void WorldMapMgr::ToolTip_Heart()
{
    ToolTipMgr::ShowAt(_Select.Heart->GetNode(), NextStar::GetHearts());
}

} // namespace wl
