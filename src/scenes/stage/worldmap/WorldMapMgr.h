/// The screen over the star map. The player picks a star, works on it or travels to it, starts making the next one and
/// places that.
#pragma once

#include "scenes/core/Screen.h"

#include <map>

namespace wl {

class WorldMapItem;

enum class WorldMapState { Close, Select, Info, Arrangement };

class WorldMapMgr : public Popup<WorldMapMgr> {
public:
    void Show();
    void Hide() { Close(); }
    /// Leaves the present view for another. `Close` travels to the chapter.
    void SetScreen(WorldMapState state, int chapter);
    WorldMapState GetWorldMapState() const { return _WorldMapState; }
    int GetChapter() const { return _Chapter; }
    /// Places the new star at a position of the star map.
    void CreateStar(Vec2 position);
    void Click_Close() override;

private:
    /// What one state shows.
    struct View {
        Ref<Node> _Node;
        std::vector<Ref<Tween>> _Slides;
    };

    void Bind(Layout& layout) override;
    void Awake() override;
    void Update() override;

    void PlayView(bool forward);
    void LeaveView();
    void Travel();
    void SetSelect();
    void SetInfo(bool arrow);
    void SetArrangement();
    void Click_Move();
    void Click_Next();
    void Click_Prev();
    void Click_ChapterList();
    void Click_StarMaking();
    void MoveStarMaking();
    void Click_AllReceive();
    void ToolTip_Heart();

    // The star's panel, in WorldMapStarInfo.cpp.
    void BindStarInfo(const Layout& layout);
    void SetStarInfo();
    void SetGuardian();
    void SetUpgradeButton();
    void RefreshStarInfo();
    void Press_Enchant();
    bool Enchant();
    void Click_Upgrade();
    void Click_EquipGuardian();
    void EquipGuardian(int chapter);
    void UnEquipGuardian(int chapter);

    std::map<WorldMapState, View> _Views;
    struct {
        Ref<Label> Chapter, Name, Hearts, HeartsCaption, Blocked;
        Ref<Sprite> Picture, NextStar, Heart, Make;
        Ref<Node> Next, MakeDot, MakeFinger, RewardDot, GuardianDot;
    } _Select;
    struct {
        Ref<Label> Chapter, Name, Level, Residents, PerMinute, Maximum, Wanted, Time, Rate;
        Ref<Sprite> Picture, Star, PerMinuteIcon, MaximumIcon, Match;
        Ref<ProgressBar> LevelBar;
        Ref<PriceButton> Upgrade;
        Ref<Node> UpgradeCover, UpgradeDot, RateTag, RateRoom;
    } _Info;
    struct {
        Ref<Label> Enchant, Grade;
        Ref<Sprite> Picture, Box, GradeBox;
        Ref<Node> Cover, Dot;
    } _Guardian;
    Ref<WorldMapItem> _WorldMapItem;

    WorldMapState _WorldMapState = WorldMapState::Close;
    int _Chapter = 0;
    /// Only a press that began at a gate pays to overcome it, not one that has just reached it.
    bool _PressedAtGate = false;
};

} // namespace wl
