// Rolling a colleague's two ability lines, for a price or for a video, and making them last longer.
#pragma once

#include "model/core/Resource.h"

namespace wl {

class AbilityRoll {
public:
    /// What a roll would throw away.
    enum class Loss { Nothing, StrongLine, ExtendedTime };

    /// Negative once the lines have expired.
    static double GetTimeLeft(int key);
    static bool IsLive(int key) { return GetTimeLeft(key) > 0; }
    static bool IsLineOpen(int key, int line);
    static Loss GetLoss(int key);

    /// Doubles with each paid roll, up to a limit.
    static Resource GetCost(int key);
    /// The colleague's rewarded-ad slot.
    static Resource GetAd(int key);
    /// Whether the colleague can roll for that price or video; a refusal says why.
    static bool Check(int key, const Resource& price);
    static bool RollPaid(int key);
    /// Plays the video and rolls once it has been watched.
    static void RollFree(int key);

    /// Whether the colleague has transcended far enough to open its second line without paying.
    static bool IsSecondLineFree(int key);
    /// A refusal says why. Otherwise the line opens, and `onOpened` runs, once the price is paid, which for a video
    /// or a purchase is later.
    static bool OpenSecondLine(int key, Action onOpened = {});

    /// Pays `count` extension items for more time, unless the lines have expired.
    static bool Extend(int key, int count);

private:
    static void Roll(int key);
    static void Report();
};

} // namespace wl
