/// The drawing game: stars appear all at once, to be joined in any order in one stroke.
#pragma once

#include "scenes/stage/minigames/MiniGame.h"

namespace wl {

class Polyline;

class DrawingItem : public Component {
public:
    bool IsJoined() const { return _Joined; }
    /// A stroke has reached it. Only the first time counts.
    void Join();

private:
    void Bind(Layout& layout) override;

    Ref<Node> _Obj; ///< Its lit look.
    bool _Joined = false;
};

class DrawingMgr : public SingleTon<DrawingMgr, MiniGame> {
public:
    const std::vector<Ref<DrawingItem>>& GetNodes() const { return _DrawingItem; }
    /// A press has come down on a star.
    void BeginStroke();
    void SuccessMission(const DrawingItem& item);

private:
    void Bind(Layout& layout) override;
    void Update() override;
    void SetMission() override;
    void ShowFailure() override;
    void ClearMission() override;

    void CreateNode(Vec2 position);
    Vec2 GetPointer() const;
    void JoinPassed(Vec2 from, Vec2 to);

    Ref<Polyline> _Line;
    Ref<Polyline> _Lead; ///< From the last star to the pointer.
    std::vector<Ref<DrawingItem>> _DrawingItem;
    bool _isDrag = false;
    Vec2 _Pointer{0, 0}; ///< On the board, in the frame before.
};

} // namespace wl
