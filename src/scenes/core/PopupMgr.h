/// Knows which screens are open, and gives the back key to the last of them. Whatever is unloaded leaves its lists.
#pragma once

#include "engine/scene/Component.h"

#include <deque>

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

    /// Shows a screen that is due, once those due before it have closed: several that come due at once show one after
    /// the other, in the order asked. `show` opens `screen`, or shows nothing if it has nothing to show.
    static void ShowInTurn(PopupBase& screen, Action show);
    /// No screen is due, and none that was is still shown.
    static bool IsTurnOver();

    /// The dialogs that are drawn on a sheet of their own. Only the front one of them shows: those behind it fade out
    /// while it is open, and back in when it closes, so that one title and one close button show at a time.
    static void AddSheet(PopupBase& dialog);
    static void RemoveSheet(PopupBase& dialog);
    /// Some dialog on a sheet is open.
    static bool AnySheet() { return FrontSheet(); }
    /// The open dialog on a sheet that is drawn in front of the others, if any.
    static PopupBase* FrontSheet();
    /// The last of the open screens that take the back key, if any.
    static PopupBase* FrontPopup();

    /// The open screens that stand on paper of their own (dialogs, panels and pages), and the front one of them.
    static void AddPaper(PopupBase& screen);
    static void RemovePaper(PopupBase& screen);
    static PopupBase* FrontPaper();
    static std::vector<PopupBase*> Papers();

    /// The screens that tell a story: while one is open, the game's own pills wait.
    static void AddQuiet(PopupBase& screen);
    static void RemoveQuiet(PopupBase& screen);
    static bool IsQuiet();

    /// What keeps the world map from being dragged and zoomed.
    static void AddSpaceStop(Component& holder);
    static void RemoveSpaceStop(Component& holder);
    static int SpaceStopCnt();

private:
    void Awake() override;
    void Update() override;

    struct Due {
        Ref<PopupBase> _Screen;
        Action _Show;
    };
    /// Shows the next due screen while none is shown.
    static void TakeTurn();
    /// Fades the sheets toward showing the front one only.
    static void FadeSheets(float step);

    static inline std::vector<Ref<PopupBase>> _PopupList;
    static inline std::deque<Due> _Due;
    static inline Ref<PopupBase> _InTurn;
    static inline std::vector<Ref<Component>> _SpaceStop;
    static inline std::vector<Ref<PopupBase>> _Sheets;
    static inline std::vector<Ref<PopupBase>> _Quiet;
    static inline std::vector<Ref<PopupBase>> _Papers;
};

} // namespace wl
