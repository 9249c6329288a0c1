/*
 * Puts a puppet on a scene node: `Update` moves it on by the frame's time and passes its events to
 * the signal, and `Draw` hands it the transform and tint to draw with. `Create` or `Load` must
 * fill `_Puppet` first, as the other methods reach through it.
 */
#include "engine/animation/Skeleton.h"

#include "engine/animation/Animations.h"
#include "engine/layout/Attributes.h"
#include "engine/time/Time.h"

namespace wl {

WL_ELEMENT(Skeleton);

Skeleton& Skeleton::Create(Node& parent, std::string_view rig, std::string_view skin)
{
    auto node = std::make_unique<Node>(std::string(skin));
    Skeleton& skeleton = node->Add<Skeleton>();
    skeleton._Puppet.emplace(Animations::GetRig(rig));
    skeleton.SetSkin(skin);
    parent.AddChild(std::move(node));
    return skeleton;
}

void Skeleton::Load(Attributes& attributes)
{
    Widget::Load(attributes);
    _Puppet.emplace(Animations::GetRig(attributes.Require<std::string>("rig")));
    // Without a skin the rig's first one stays; an animation named here loops.
    if (std::string skin; attributes.Read("skin", skin))
        SetSkin(skin);
    if (std::string animation; attributes.Read("animation", animation))
        SetAnimation(animation, true);
}

void Skeleton::Update()
{
    _Puppet->Advance(Time::Delta(), [this](std::string_view event) { _OnEvent.Emit(event); });
}

void Skeleton::Draw(Canvas& canvas, const DrawState& state)
{
    _Puppet->Draw(canvas, state._Transform, state._Tint);
}

} // namespace wl
