/// Base of the four mini-games. From `Show` to `Hide` it plays one mission after another, each a row of tasks, and
/// reports to its host; a game adds what a task is. Its layout is the template `MiniGameScreen`.
#pragma once

#include "model/stage/Boss.h"
#include "scenes/core/Screen.h"

namespace wl {

class MiniGameHost;

class MiniGame : public PopupBase {
public:
    /// Null for a type that has no game, and in a scene that has none.
    static MiniGame* Of(BossType type);

    /// The host is of the same scene.
    void Show(MiniGameHost& host);
    /// No mission starts or fails afterwards.
    void Hide();
    /// Takes away the stamp and the falling tiles of the mission just ended, for a screen that opens over the game.
    void ClearBoard();

    /// False between two missions.
    bool IsMissionRunning() const { return _Running; }
    /// Does nothing unless one is running.
    void FailMission();

protected:
    void BeforeBind(Attributes& attributes, Layout& layout) override;

    /// Sets the tasks of a new mission.
    virtual void SetMission() = 0;
    /// Shows what has gone wrong, while the tasks are still there.
    virtual void ShowFailure() = 0;
    /// Takes the tasks away, however their mission has ended.
    virtual void ClearMission() {}
    /// The sprite that stands for a task in the row of marks.
    virtual std::string GetMark(int task) const;

    /// Counts a task as done; the last one wins the mission.
    void CompleteTask();
    /// Where the host asks for time limits, the mission fails after that long.
    void StartTimeLimit(float seconds);
    void StopTimeLimit();
    /// How long the timing and slide games wait before showing the next task: between half a second and one.
    static float RandomPause();
    /// What tasks `reach` from their middle would cover, on the board: the cat's name and health, which are read all
    /// through the fight.
    std::vector<Rect> KeepOff(float reach) const;

    /// These take positions of the board, and play on when the game is hidden.
    void CreateEffect(std::string_view name, Vec2 position) const;
    void CreateHeartFailEffect(Vec2 position, std::string_view sprite = "Obj_004_P") const;

    int _Tasks = 0;
    int _Success = 0;
    Ref<Node> _Board;

private:
    void StartMission();
    void EndMission();
    void WinMission();
    void ScheduleMission(double delay);
    void DrawMarks();
    void SetTitle(std::string_view title);
    void ResetTitle();

    MiniGameHost* _Host = nullptr; ///< While it is shown.
    bool _Running = false;
    /// The marks of the mission's steps, and the plate that carries them.
    Ref<Node> _MarkRow, _MarkPlate, _Effects;
    std::vector<Ref<Sprite>> _Marks;
    Ref<Sprite> _Texture;
    Ref<Tween> _TweenScale, _TweenAlpha;
    Ref<Particles> _Confetti;
};

} // namespace wl
