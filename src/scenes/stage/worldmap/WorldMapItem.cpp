/*
 * Carries the new star from its tray to the map. A release inside the area asks for confirmation;
 * yes plays the settling tween, whose end creates the star, and no returns it to the tray, as does
 * a release outside. _Drop is off from an accepted drop until Cancel, so the star cannot be
 * dragged meanwhile.
 */
#include "scenes/stage/worldmap/WorldMapItem.h"

#include "engine/input/Input.h"
#include "model/stage/Chapter.h"
#include "model/stage/NextStar.h"
#include "scenes/core/Kit.h"
#include "scenes/core/PopupMgr.h"
#include "scenes/core/dialogs/Confirm.h"
#include "scenes/stage/worldmap/SpaceMgr.h"
#include "scenes/stage/worldmap/WorldMapMgr.h"

namespace wl {
namespace {

const Vec2 TrayPosition{-200, 0};

} // namespace

WL_ELEMENT(WorldMapItem);

void WorldMapItem::Bind(Layout& layout)
{
    _Texture = layout["Picture"];
    _Finger = layout["Finger"];
    _TweenScale = layout["Settle"];
    _TweenScale->_OnFinished = [this](Tween&) { TweenEnd(); };
    layout.OnPress(
        ".", [this] { OnPress(true); }, [this] { OnPress(false); });
    layout["."].As<Button>()._OnDrag = [this](const PointerEvent& event) {
        if (_Drop)
            GetNode().SetWorldPosition(event._World);
    };
}

void WorldMapItem::SetWorldMapItem()
{
    _Texture->SetPicture(Chapter::GetTexture(NextStar::GetChapter(), Chapter::StarPicture));
    SetActive(true);
    // An earlier placement leaves _Drop off and the star where it was dropped; Cancel resets both.
    Cancel();
}

void WorldMapItem::OnPress(bool press)
{
    if (!_Drop)
        return;
    if (!press)
        return Judge();
    // Holds the map still during the drag. Both ways out of Judge take the stop away again.
    PopupMgr::AddSpaceStop(*this);
    _Finger->SetActive(false);
}

void WorldMapItem::Judge()
{
    _Dropped = SpaceMgr::Instance().ScreenToWorldPoint(Input::Position());
    if (!NextStar::IsInsideArea(_Dropped)) {
        Notice::ToastKey("Agencement_msg_2");
        return Cancel();
    }
    _Drop = false;
    PopupMgr::RemoveSpaceStop(*this);
    Confirm("Agencement_msg_1", WhileAlive(*this, [this] { _TweenScale->PlayForward(); }),
            WhileAlive(*this, [this] { Cancel(); }));
}

void WorldMapItem::Cancel()
{
    _Drop = true;
    PopupMgr::RemoveSpaceStop(*this);
    SetPosition(TrayPosition);
    _Finger->SetActive(true);
}

void WorldMapItem::TweenEnd()
{
    WorldMapMgr::Instance().CreateStar(_Dropped);
    // Rewound for the next star, which uses this same item and tween.
    _TweenScale->ResetToBeginning();
    SetActive(false);
}

} // namespace wl
