#include "scenes/stage/starmaking/StarMakeTutoMgr.h"

#include "engine/layout/Layout.h"
#include "engine/time/Time.h"
#include "model/stage/NextStar.h"
#include "scenes/core/PopupMgr.h"
#include "scenes/stage/starmaking/StarHeartTutoMgr.h"
#include "scenes/stage/starmaking/StarMakingBtn.h"

namespace wl {
namespace {

constexpr float CircleRadius = 200;
constexpr float CircleOffset = 30;
constexpr float DegreesPerSecond = 150;
constexpr float FullTurn = 360;

} // namespace

WL_ELEMENT(StarMakeTutoMgr);

void StarMakeTutoMgr::Bind(Layout& layout)
{
    StarMakingScreen::Bind(layout);
    _Finger = layout.All("Finger");
    _StirFinger = layout["StirFinger"];
}

std::vector<Resource> StarMakeTutoMgr::GetCostList()
{
    return NextStar::SupplyIntroElements();
}

void StarMakeTutoMgr::ShowHeartStep()
{
    StarHeartTutoMgr::Instance().Show();
}

void StarMakeTutoMgr::Update()
{
    if (!IsOpen())
        return;
    StarMakingScreen::Update();
    // While the narrator speaks over the pot, the row waits unseen rather than peeking out around her.
    const bool told = PopupMgr::IsQuiet();
    for (const Ref<StarMakingBtn>& element : _StarMakingBtn)
        element->GetNode().SetAlpha(told ? 0.0f : 1.0f);
    // One paw at a time, on the first element still to go in, so that the player is led along the row.
    bool pointed = false;
    for (size_t i = 0; i < _Finger.size(); ++i) {
        const bool points = !pointed && !_StarMakingBtn[i]->Check();
        _Finger[i]->SetActive(points && !told);
        pointed = pointed || points;
    }
    _StirFinger->SetActive(GetState() == StarMakingState::Mix);
    if (_StirFinger->IsActive())
        CircleFinger();
}

void StarMakeTutoMgr::CircleFinger()
{
    _Deg = std::fmod(_Deg + Time::Delta() * DegreesPerSecond, FullTurn);
    _StirFinger->SetPosition(Rotated({0, CircleRadius}, -_Deg) + CircleOffset);
}

} // namespace wl
