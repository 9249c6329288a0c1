/// A recruited colleague, who strolls about the main stage and calls out its skills.
#pragma once

#include "engine/scene/Component.h"

namespace wl {

class Skeleton;
class SkillSpeech;
class Tween;

class ColleagueCat : public Component {
public:
    /// One that is not recruited stays hidden.
    void SetColleague(int colleague);
    void SetCatDesc(const std::string& desc);

private:
    void Bind(Layout& layout) override;
    void Update() override;
    void SetAction();
    void Walk();
    void CheckWay(bool left);

    Ref<Skeleton> _SkeletonAnimation;
    Ref<Tween> _TweenPosition;
    Ref<SkillSpeech> _Bubble;
};

} // namespace wl
