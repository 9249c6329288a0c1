/// The skill bar of the fishing scenes: ten slots that fire on a tap or by themselves, their toggles, and the newest
/// line of the chat.
#pragma once

#include "scenes/core/Screen.h"
#include "scenes/core/kit/Redraw.h"

namespace wl {

class SkillButton;
struct BoardNotice;

class BottomMgr : public Popup<BottomMgr> {
public:
    /// With `reset`, every skill is ready at once.
    void Show(bool reset);
    void Hide() { Close(); }
    /// Draws a slot. With `reset`, its skill starts on a full cool-down.
    void SetSkill(int slot, int skill, bool reset);

    void SetChat(const std::string& name, const std::string& chat);
    void SetBoard(const BoardNotice& notice);

    void Click_Hide();
    /// For a tutorial to lift.
    Node& GetPlusButton() const { return *_Obj.Plus; }
    Node& GetAutoButton() const { return *_Obj.Auto; }

private:
    void Bind(Layout& layout) override;
    void Awake() override;
    void Update() override;

    void SetScreen(bool reset);
    void ResetCoolTime();
    void SkillHide(bool jump);
    void TweenEnd();
    void DrawAuto();

    void CatchUp() override;
    void DrawDot();

    /// Uses the slot's skill when it is ready and the auto-skill is on.
    void CheckSkillCool(int slot);
    /// Shows the slot as it stands, and tells whether its skill can be used now.
    bool DrawSlot(int slot);
    bool IsReady(int slot) const;
    bool IsHeld() const;
    void UseSkill(int slot);

    void Click_Skill(int slot);
    void Click_Auto();
    void Click_Plus();
    void Click_Chatting();

    struct {
        Ref<Node> Plus, Auto, AutoOff, EmptySlotDot;
    } _Obj;
    std::vector<Ref<SkillButton>> _Slots;
    Ref<Label> _ChatLine;
    Ref<Sprite> _HideButton;
    Ref<Tween> _TweenRotation, _TweenPosition;
    /// Until this time stamp, after a skill's use, every slot is held.
    double _Delay = 0;
    Pulse _Badge;
};

} // namespace wl
