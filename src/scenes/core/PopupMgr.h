/// Knows which screens are open, and gives the back key to the last of them. Whatever is unloaded leaves its lists.
#pragma once

#include "engine/scene/Component.h"

namespace wl {

class PopupBase;

class PopupMgr : public Component {
public:
    /// The open screens that take the back key, in the order in which they were first opened.
    static void AddPopup(PopupBase& popup);
    static void RemovePopup(PopupBase& popup);
    static int PopupCnt();
    /// Closes them all, the last first, as the back key would.
    static void ClearPopup();

    /// What keeps the world map from being dragged and zoomed.
    static void AddSpaceStop(Component& holder);
    static void RemoveSpaceStop(Component& holder);
    static int SpaceStopCnt();

private:
    void Awake() override;
    void Update() override;

    static inline std::vector<Ref<PopupBase>> _PopupList;
    static inline std::vector<Ref<Component>> _SpaceStop;
};

} // namespace wl
