/*
 * Plays a reward's two tweens one after the other: `Set` fills the widgets and restarts the
 * arrival, whose end starts the leave, whose end gives the node back to `EffectMgr` for reuse.
 */
#include "scenes/stage/effects/RewardEffect.h"

#include "scenes/core/Kit.h"
#include "scenes/stage/effects/EffectMgr.h"

namespace wl {

WL_ELEMENT(RewardEffect);

void RewardEffect::Bind(Layout& layout)
{
    _Texture = layout["Icon"];
    _Label = layout["Amount"];
    _Arrive = layout["Arrive"];
    _Leave = layout["Leave"];
    _Arrive->_OnFinished = [this](Tween&) { _Leave->Restart(); };
    _Leave->_OnFinished = [this](Tween&) { EffectMgr::Instance().Return(GetNode()); };
}

void RewardEffect::Set(const Resource& reward)
{
    _Texture->SetPicture(reward.GetTexture());
    _Label->SetText(reward.GetString("+ {0}"));
    _Arrive->Restart();
}

void RewardEffect::Skip(float seconds)
{
    // The arrival hands over to the leave as it ends.
    const float arriving = std::min(seconds, _Arrive->Duration());
    _Arrive->Skip(arriving);
    // With an arrival of 0.5 s, say, skipping 0.7 s uses up the arrival and takes 0.2 s off the
    // leave.
    if (seconds > arriving)
        _Leave->Skip(seconds - arriving);
}

float RewardEffect::Seconds() const
{
    return _Arrive->Duration() + _Leave->Duration();
}

} // namespace wl
