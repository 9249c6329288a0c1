/// The fishing line while a fish is on: a rope from the rod's tip to the fish's mouth. It rests on its children named
/// "Collider", and keeps its child "Ripples" where it passes that child's height.
#pragma once

#include "engine/animation/VerletChain.h"
#include "engine/ui/Shapes.h"

namespace wl {

class Rope : public Polyline {
public:
    void SetEnds(Node& start, Node& end);
    void Draw(Canvas& canvas, const DrawState& state) override;

private:
    /// A polyline's, and `segments`, `passes`, `segmentLength` and `gravity`.
    void Load(Attributes& attributes) override;
    void Bind(Layout& layout) override;
    void Start() override;
    void FixedUpdate() override;
    void CatchUp() override;
    void PlaceRipples();

    VerletChain::Settings _Settings;
    std::optional<VerletChain> _Chain; ///< In world units.
    Ref<Node> _StartTransform, _EndTransform, _Ripples;
    std::vector<Node*> _ColliderNodes;
    std::vector<Rect> _Colliders;
    bool _Behind = false; ///< Its fixed steps were left out while nothing was drawn.
};

} // namespace wl
