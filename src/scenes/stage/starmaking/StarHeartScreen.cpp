/*
 * Runs the giving of hearts from an empty bar to the woken star. Show takes the cost from the heir
 * and resets the view; each accepted tap raises the count and launches a heart, whose landing
 * calls Land. Once the count has reached the cost, a landing starts Complete, which waits for the
 * particles and then reveals the name. Nothing is spent here: the count is only taken off the
 * balance shown.
 */
#include "scenes/stage/starmaking/StarHeartScreen.h"

#include "engine/layout/LayoutLibrary.h"
#include "model/core/Item.h"
#include "model/stage/Chapter.h"
#include "scenes/core/Kit.h"
#include "scenes/stage/starmaking/StarHeartItem.h"

namespace wl {

void StarHeartScreen::Bind(Layout& layout)
{
    _Label = {layout["Balance"], layout["Sent"], layout["Name"], layout["Info"]};
    _Obj = {layout["Giving"], layout["Hearts"], layout["Reveal"], layout["Arrow"]};
    _Texture = {layout["Star"], layout["HeartPicture"]};
    _Given = layout["Given"];
    _Entrance = layout["Entrance"];
    _Beat = layout["Beat"];
    _RevealTweens = layout.All("Show");
    _ParticleSystem = layout["Complete"];
    layout.OnClick("Heart", &StarHeartScreen::Click_Heart);
    layout.OnClick("Confirm", &StarHeartScreen::Click_Confirm);
}

void StarHeartScreen::Show()
{
    // Fetched first, since SetHeart draws the balance and the bar from it.
    _Cost = GetCost();
    SetHeart();
    _Texture.Star->SetPicture(Chapter::GetTexture(GetChapter(), Chapter::StarPicture));
    _Texture.Heart->SetPicture(_Cost.GetTexture());
    Open();
}

void StarHeartScreen::SetHeart()
{
    _Cnt = 0;
    _Texture.Star->SetGrey(true);
    _Obj.Giving->SetActive(true);
    _Obj.Arrow->SetActive(true);
    _Obj.Reveal->SetActive(false);
    SetCount();
    _Entrance->Restart();
}

void StarHeartScreen::SetCount()
{
    _Label.Balance->SetText(Format("x {0}", _Cost.GetCnt() - _Cnt));
    // The bar says in words how far it is to the star's waking.
    _Label.Sent->SetText(fmt::format("{}/{}", _Cnt, _Cost.GetDataValue()));
    _Given->SetValue(_Cnt / _Cost.GetDataValue());
}

void StarHeartScreen::Click_Heart()
{
    // With 3 hearts against a cost of 5, three taps launch and the fourth shows the notice; with
    // 8, taps after the fifth do nothing.
    if (_Cost.GetCnt() > _Cnt && _Cnt < _Cost.GetDataValue()) {
        ResourceMgr::PlayFX("HeartItem");
        ++_Cnt;
        SetCount();
        TakeIdleHeart().Set(_Texture.Star->GetNode().WorldPosition(), [this] { Land(); });
    } else if (_Cost.GetCnt() < _Cost.GetDataValue()) {
        Notice::Toast(Item::GetNotEnough(Item::StarHeart));
    }
}

StarHeartItem& StarHeartScreen::TakeIdleHeart()
{
    for (Node& heart : _Obj.Hearts->Children())
        if (!heart.IsActive())
            return heart.Get<StarHeartItem>();
    // A new heart is made only when all are in flight.
    return Instantiate("Stage/StarHeartItem", *_Obj.Hearts).Get<StarHeartItem>();
}

void StarHeartScreen::Land()
{
    _Beat->Restart();
    // The count runs ahead of the landings, so the first heart to land after the last tap starts
    // the reveal; those landing while it runs only replay the beat.
    if (_Cnt < _Cost.GetDataValue() || _Completion.IsRunning())
        return;
    _Obj.Arrow->SetActive(false);
    _Completion = StartRoutine(Complete());
}

Routine StarHeartScreen::Complete()
{
    _ParticleSystem->Play();
    co_await Until([this] { return !_ParticleSystem->IsPlaying(); });
    SetInfo();
}

void StarHeartScreen::RemoveEnabledStarHeartItem()
{
    for (Node& heart : _Obj.Hearts->Children())
        heart.SetActive(false);
    // Without this the waiting routine would go on to SetInfo once the particles have stopped.
    _Completion.Stop();
    _ParticleSystem->Clear();
}

void StarHeartScreen::SetInfo()
{
    ResourceMgr::PlayFX("StarMakeComplete");
    _Texture.Star->SetGrey(false);
    _Obj.Giving->SetActive(false);
    _Obj.Reveal->SetActive(true);
    _Label.Name->SetText(CSVMgr::GetString("NewStar", Chapter::GetName(GetChapter())));
    _Label.Info->SetText(Chapter::GetInfo(GetChapter()));
    _Beat->Restart();
    for (const Ref<Tween>& tween : _RevealTweens)
        tween->Restart();
}

} // namespace wl
