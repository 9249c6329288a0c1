/// Base of every screen. The screen's own node stays active for as long as its scene lives; opening and closing show
/// and hide the nodes named "Visible" inside it, and play the tweens named "Open".
#pragma once

#include "engine/scene/SingleTon.h"

namespace wl {

class DynamicScroll;
class Tween;

class PopupBase : public Component {
public:
    static constexpr int AllLists = -1;

    /// Shows the screen and plays its tweens. The action runs whenever the first of them ends forward.
    void Open(Action action = {});
    /// Empties its lists and takes no more presses. With the tween it is hidden, and the action runs, when the first
    /// tween has played back; without, it is hidden at once and the action never runs.
    void Close(bool tween = true, Action action = {});
    /// It is shown, if perhaps on its way out.
    bool isActive() const { return _Visible.front()->IsActive(); }
    /// It is shown, and not on its way out.
    bool IsOpen() const { return isActive() && _Visible.front()->IsInteractive(); }
    /// A screen's own node says nothing about the screen: use `isActive`, `Open` and `Close`.
    bool IsActive() const = delete;
    void SetActive(bool) = delete;

    /// The paper that it stands on, named "Sheet" in its layout, if it has one. Of a screen that shows one of several,
    /// the first that shows.
    Node* Paper() const;

    /// The back key and every button named "Close" come here. It clicks and closes with the tween.
    virtual void Click_Close();

    /// Lists are numbered in the order of the layout. A screen may as well bind a list by name and call it directly.
    DynamicScroll& GetDynamicScroll(int num) const { return *_DynamicScroll.at(num); }
    /// Gives a list its row count and draws it; `reset` also scrolls it to the start.
    void ScrollSet(int num, int count, bool reset);
    /// Redraws the rows that a list shows.
    void ScrollSet(int num);
    /// Takes a list's rows away, without its message for an empty list.
    void ScrollClear(int num);
    /// Glides a list by that many cells.
    void ScrollMove(int num, int count);

protected:
    /// `escape`: the back key closes it. `spaceStop`: the world map stands still under it. `sheet`: it is a dialog on a
    /// sheet of its own, and fades out while another such dialog is open in front of it. `quiet`: it tells a story or
    /// gives a lesson, and the game's own pills wait while it is open.
    void BeforeBind(Attributes& attributes, Layout& layout) override;

    void Active(bool on);
    void TweenFoward();
    void TweenReverse(bool tween);

private:
    void Gather(Node& node);
    void TweenerEnd(const Tween& tween);
    void ForLists(int num, const std::function<void(DynamicScroll&)>& visit);

    bool _Escape = false;
    bool _SpaceStop = false;
    bool _Sheet = false;
    bool _Quiet = false;
    std::vector<Ref<Node>> _SheetNodes;
    std::vector<Ref<Node>> _Visible;
    std::vector<Ref<Tween>> _Tweener;
    std::vector<Ref<DynamicScroll>> _DynamicScroll;
    Action _OpenAction, _CloseAction;
};

template <class T>
class Popup : public SingleTon<T, PopupBase> {
};

} // namespace wl
