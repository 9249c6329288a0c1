// The star that opens the next chapter: when it can be made, what it costs and where it may be placed. Making it only
// counts the ingredients; placing it pays them.
#pragma once

#include "model/core/Resource.h"

namespace wl::NextStar {

/// Where on the star map it may be dropped, the edge excluded.
inline const Rect Area{{-750, -350}, {750, 350}};

bool Exists();
/// It exists, and the top chapter's last boss is beaten.
bool IsOffered();
int GetChapter();
std::vector<Resource> GetElements();
Resource GetHearts();

bool IsInsideArea(Vec2 position);
/// Pays and opens the chapter. If anything is short, it pays nothing, toasts what, and returns false.
bool Place(Vec2 position);

/// The intro's star is made of these. What the player is short of is granted by the call.
std::vector<Resource> SupplyIntroElements();
Resource SupplyIntroHeart();

} // namespace wl::NextStar
