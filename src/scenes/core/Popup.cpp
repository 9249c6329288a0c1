/*
 * Opens and closes a screen by switching its Visible nodes and playing its Open tweens. BeforeBind
 * gathers those nodes, the tweens and the lists once, and the other methods work on them. Open and
 * Close store their action and start the tweens, and TweenerEnd, called by the first tween alone,
 * hides a closing screen and runs the action. Between Close and that end the screen is still
 * active but no longer interactive, which is how isActive and IsOpen differ.
 */
#include "scenes/core/Popup.h"

#include "engine/animation/Tween.h"
#include "engine/layout/Attributes.h"
#include "engine/layout/Layout.h"
#include "engine/ui/Button.h"
#include "scenes/core/DynamicScroll.h"
#include "scenes/core/PopupMgr.h"
#include "scenes/core/kit/Look.h"

namespace wl {

void PopupBase::BeforeBind(Attributes& attributes, Layout& layout)
{
    attributes.Read("escape", _Escape);
    attributes.Read("spaceStop", _SpaceStop);
    attributes.Read("sheet", _Sheet);
    attributes.Read("quiet", _Quiet);
    for (Node* sheet : layout.Named("Sheet"))
        _SheetNodes.emplace_back(sheet);
    for (Node* visible : layout.Named("Visible"))
        _Visible.emplace_back(visible);
    // isActive and IsOpen read the first of these nodes without checking, so there has to be one.
    if (_Visible.empty())
        attributes.Fail("a screen needs a node named Visible");
    for (Node* close : layout.Named("Close"))
        close->Get<Button>()._OnClick = [this] { Click_Close(); };

    // Starts at the children, since Gather turns back at a node that holds a screen, as this one
    // does.
    for (Node& child : GetNode().Children())
        Gather(child);
    if (!_Tweener.empty())
        _Tweener.front()->_OnFinished = [this](Tween& tween) { TweenerEnd(tween); };
}

void PopupBase::Gather(Node& node)
{
    // A screen nested in this one keeps its own tweens and lists.
    if (node.Find<PopupBase>())
        return;
    if (auto* list = dynamic_cast<DynamicScroll*>(node.GetWidget())) {
        _DynamicScroll.emplace_back(list);
        // Nothing inside a list is gathered, so a tween named Open in a row does not play with the
        // screen.
        return;
    }
    if (Tween* tween = node.Name() == "Open" ? node.Find<Tween>() : nullptr)
        _Tweener.emplace_back(tween);
    for (Node& child : node.Children())
        Gather(child);
}

void PopupBase::Open(Action action)
{
    // Stored before the tweens start. A screen without tweens shows at once, and its action does
    // not run, as only TweenerEnd calls it.
    _OpenAction = std::move(action);
    if (_Escape)
        PopupMgr::AddPopup(*this);
    if (_SpaceStop)
        PopupMgr::AddSpaceStop(*this);
    if (_Sheet)
        PopupMgr::AddSheet(*this);
    if (_Quiet)
        PopupMgr::AddQuiet(*this);
    if (!_SheetNodes.empty())
        PopupMgr::AddPaper(*this);
    for (const Ref<Node>& visible : _Visible)
        visible->SetInteractive(true);
    Active(true);
    TweenFoward();
}

Node* PopupBase::Paper() const
{
    if (_SheetNodes.empty())
        return nullptr;
    const auto shown =
        std::ranges::find_if(_SheetNodes, [](const Ref<Node>& sheet) { return sheet->IsActiveInHierarchy(); });
    // While none of the sheets shows, as on a closed screen, the first stands in.
    return (shown != _SheetNodes.end() ? *shown : _SheetNodes.front()).Get();
}

void PopupBase::Close(bool tween, Action action)
{
    _CloseAction = std::move(action);
    // Removed from each register whatever the flags say, unlike in Open, which adds by flag.
    PopupMgr::RemovePopup(*this);
    PopupMgr::RemoveSpaceStop(*this);
    PopupMgr::RemoveSheet(*this);
    PopupMgr::RemoveQuiet(*this);
    PopupMgr::RemovePaper(*this);
    for (const Ref<Node>& visible : _Visible)
        visible->SetInteractive(false);
    ScrollClear(AllLists);
    // Without tweens nothing would report an end and hide the screen, so it then closes at once.
    TweenReverse(tween && !_Tweener.empty());
}

void PopupBase::Click_Close()
{
    PlayClick();
    Close();
}

void PopupBase::Active(bool on)
{
    for (const Ref<Node>& visible : _Visible)
        visible->SetActive(on);
}

void PopupBase::TweenFoward()
{
    for (const Ref<Tween>& tween : _Tweener)
        tween->PlayForward();
}

void PopupBase::TweenReverse(bool tween)
{
    for (const Ref<Tween>& tweener : _Tweener) {
        if (tween) {
            tweener->PlayReverse();
        } else {
            // Stopped and set back to the start, so that the next Open plays from the beginning.
            tweener->SetEnabled(false);
            tweener->ResetToBeginning();
        }
    }
    if (!tween)
        Active(false);
}

void PopupBase::TweenerEnd(const Tween& tween)
{
    const Action action = tween.IsForward() ? _OpenAction : _CloseAction; // A copy, since it may replace itself.
    // Hidden before the action runs, so that an action which opens this screen again is not
    // undone.
    if (!tween.IsForward())
        Active(false);
    if (action)
        action();
}

void PopupBase::ForLists(int num, const std::function<void(DynamicScroll&)>& visit)
{
    // A number that no list has visits nothing, while GetDynamicScroll, and with it ScrollMove,
    // throws for one.
    for (int i = 0; i < std::ssize(_DynamicScroll); ++i)
        if (num == AllLists || num == i)
            visit(*_DynamicScroll[i]);
}

void PopupBase::ScrollSet(int num, int count, bool reset)
{
    ForLists(num, [&](DynamicScroll& list) { list.SetList(count, reset); });
}

void PopupBase::ScrollSet(int num)
{
    ForLists(num, &DynamicScroll::SetScreen);
}

void PopupBase::ScrollClear(int num)
{
    ForLists(num, &DynamicScroll::Clear);
}

void PopupBase::ScrollMove(int num, int count)
{
    GetDynamicScroll(num).SpringMove(count);
}

} // namespace wl
