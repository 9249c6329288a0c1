/// The star map behind the world map screen: a star for each open chapter, its markers, and the camera that pans, zooms
/// and glides to a star. The camera's size is half the height that it sees, and it moves by the frame.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class Camera;
class Orbit;
class Polyline;
class SpaceItem;

class SpaceMgr : public SingleTon<SpaceMgr> {
public:
    /// The camera's size on a focused star.
    static constexpr float TargetZoom = 120;

    /// Pays for the next chapter's star and puts it at a position of the map, unless a cost is short.
    bool CreateStar(Vec2 position);
    SpaceItem& GetStar(int chapter) const;
    void SelectStar(int chapter);
    void RejectStar() { _Base.Selection->SetActive(false); }
    void SetZodiacTexture();
    /// Marks where a new star may be dropped.
    void ShowArea(bool on);
    void Receive_Reward(int chapter);
    void Receive_AllReward();

    void CameraOnOff(bool on);
    float GetZoom() const;
    Vec2 ScreenToWorldPoint(Vec2 position) const;
    void ResetCameraPos();
    /// `arrow` steps on from another star, and so keeps the size to return to.
    void FocusOn(int chapter, bool arrow);
    void FocusOff();

private:
    void Bind(Layout& layout) override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void AddStar();
    void DrawOrbit(const Orbit& orbit);

    void FollowFocus();
    void ZoomBack();
    bool TakesInput() const;
    void Pinch();
    void Pan();
    /// A positive distance zooms in.
    void Zoom(float distance);
    void CalculateLimit(float size);
    /// Moves the map by a distance on the screen.
    void Move(Vec2 axis);

    struct {
        Ref<Node> Rig, Stars, Orbits, Selection, Here, Area;
    } _Base;
    std::vector<Ref<SpaceItem>> _StarList;
    std::vector<Ref<Polyline>> _OrbitLines;
    std::vector<Ref<Sprite>> _Texture;
    std::vector<Ref<Tween>> _TweenAlpha;
    /// Where the middle sign stands while no star is being placed.
    Vec2 _MiddleSignPlace{0, 0};

    Ref<Camera> _Camera;
    Ref<SpaceItem> _Focus;
    float _OriginalZoom = 0;
    /// The size is on its way to a star or back.
    bool _Zoom = false;
    Vec2 _ScreenMoveLimit{0, 0};
    /// The pointer's last move, which goes on as a glide.
    Vec2 _Axis{0, 0};
};

} // namespace wl
