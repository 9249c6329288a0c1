/// The buttons down the two sides of the stage, with their badges, and the notice of a cleared chapter.
#pragma once

#include "scenes/core/Screen.h"
#include "scenes/core/kit/Redraw.h"

namespace wl {

class StageShortcuts : public SingleTon<StageShortcuts> {
public:
    /// Its buttons' looks only show, so undrawn they wait for the next drawn frame.
    StageShortcuts() { StepOnlyWhenDrawn(UpdatePhase); }

    void SetScreen();
    void Click_SpecialAttendance();

private:
    void Bind(Layout& layout) override;
    void Update() override;
    void CatchUp() override;

    void DrawSides();
    void DrawBadges();
    void DrawTimePackage();

    void Click_WorldMap();
    void Click_Buff();
    void Click_PayBuff();
    void Click_Pass();
    void Click_TimePackage();
    void Click_HotTime();

    struct {
        Ref<Label> PackageCount, PackageTime, HotTime;
    } _Label;
    struct {
        Ref<Node> WorldMap, Buff, Pass;
    } _Dot;
    struct {
        Ref<Node> ChapterClear, ChapterClearPointer, TimePackage, SpecialAttendance, HotTime, HotTimeBubble;
    } _Obj;
    /// The buttons down the sides, which the open menu may partly cover.
    std::vector<Ref<Node>> _Sides;
    Pulse _Badges;
};

} // namespace wl
