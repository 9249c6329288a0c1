/// The chat's flood limit, which the game applies to its player and the server to each connection: five lines may
/// follow each other quickly; the sixth silences the sender for three minutes.
#pragma once

namespace wl {

class FloodGate {
public:
    static constexpr double QuickSeconds = 5;
    static constexpr int MaxQuickLines = 4;
    static constexpr double SilenceSeconds = 180;

    /// Lines closer than this are quick.
    explicit FloodGate(double quickSeconds = QuickSeconds) : _QuickSeconds(quickSeconds) {}

    /// While the sender is silenced, and in the instant of a line, when the game sends none.
    bool IsShut(double now) const { return _TimeStamp >= now; }

    /// Counts a line at this time as sent if it may be. Lines of one instant are quick, since a clock that is driven
    /// may give many the same time.
    bool Admit(double now)
    {
        if (now < _TimeStamp)
            return false;
        _Cnt = now - _TimeStamp < _QuickSeconds ? _Cnt + 1 : 0;
        if (_Cnt <= MaxQuickLines) {
            _TimeStamp = now;
            return true;
        }
        _Cnt = 0;
        _TimeStamp = now + SilenceSeconds;
        return false;
    }

    /// While the sender is shut, the seconds that are left.
    double SilenceLeft(double now) const { return _TimeStamp - now; }

private:
    double _QuickSeconds;
    /// The quick lines in a row.
    int _Cnt = 0;
    /// When the last line was sent, or when the silence ends.
    double _TimeStamp = 0;
};

} // namespace wl
