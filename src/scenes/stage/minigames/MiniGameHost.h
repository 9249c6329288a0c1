/// What a mini-game is played for: a boss fight or the fishing battle.
#pragma once

namespace wl {

class MiniGameHost {
public:
    /// The number of tasks in a mission.
    virtual int GetMissionLength() const = 0;
    /// Whether the games' time limits hold.
    virtual bool LimitsTime() const { return false; }
    /// A time limit has begun or, with 0, ended.
    virtual void SetMaxTime(float /*seconds*/) {}
    /// It may hide the game.
    virtual void MissionWon(int tasks) = 0;
    /// Tells whether another mission follows.
    virtual bool MissionLost() { return true; }

protected:
    ~MiniGameHost() = default;
};

} // namespace wl
