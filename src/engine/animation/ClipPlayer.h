/// Plays clips on the named nodes below its own. A clip's last pose stays until the next clip begins, which first puts
/// those nodes back as they were. It goes by the scaled clock alone, so a clip ends on time even while hidden.
///
///     <ClipPlayer> ... </ClipPlayer>
///     <ClipPlayer clip="Twinkle"> ... </ClipPlayer>     starts that clip whenever it is shown
#pragma once

#include "engine/animation/Clip.h"
#include "engine/scene/Component.h"

namespace wl {

class ClipPlayer : public Component {
public:
    /// Shows the clip's first moment at once. Throws if there is no such clip, or it names a node that is not here.
    void Play(std::string_view clip);
    /// From `Play` until the clip's end.
    bool IsPlaying() const;

private:
    /// A keyed node, and how the clip found it.
    struct Actor {
        Ref<Node> _Node;
        const Clip::Track* _Track = nullptr;
        Pose _Pose;
        Color _Color;
        bool _Active = true;
    };

    void Load(Attributes& attributes) override;
    void OnEnable() override;
    void LateUpdate() override;

    Actor Cast(const Clip::Track& track, std::string_view clip) const;
    void RestoreActors();

    std::string _ClipWhenShown;
    const Clip* _Clip = nullptr;
    double _StartTime = 0;
    bool _Settled = true; ///< The last pose has been shown.
    std::vector<Actor> _Actors;
};

} // namespace wl
