/*
 * Keeps the tree of nodes and settles, as it changes, which of them are active and where they lie.
 * Activity is pushed: a change spreads down at once and runs the components' hooks before the call
 * returns. Layout is pulled: a change only marks ancestors as unarranged, and the next read of a
 * size or transform arranges them from the top down. A parent owns its children, so a move hands
 * ownership through `Detach`, while a destroyed node stays in the tree until the engine frees it.
 */
#include "engine/scene/Node.h"

#include "base/Log.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Widget.h"

namespace wl {

namespace {

/// A flow moves its children when one comes or goes, and a plain node within a flow is as large as those that it shows.
bool FollowsChildren(const Node& node)
{
    const auto flows = [](const Node* holder) { return holder && holder->GetFlow()._Kind != FlowKind::none; };
    const Placement& placement = node.GetPlacement();
    // A plain node with both lengths fixed stays as large whatever it shows, so the flow around it
    // needs no new layout.
    return flows(&node) || (flows(node.Parent()) && !(placement._Width && placement._Height));
}

} // namespace

Node::Node(std::string name) : _Name(std::move(name)) {}

Node::~Node() = default;

std::string Node::Path() const
{
    const std::string above = _Parent ? _Parent->Path() : "";
    return above.empty() || _Name.empty() ? above + _Name : above + "/" + _Name;
}

void Node::ThrowMissing(const std::type_info& type) const
{
    throw Error("{} has no {}", Path(), TypeName(type));
}

bool Node::IsInside(const Node& ancestor) const
{
    return this == &ancestor || (_Parent && _Parent->IsInside(ancestor));
}

Node& Node::AddChild(std::unique_ptr<Node> child)
{
    Node& node = *_Children.emplace_back(std::move(child));
    node._Parent = this;
    // `_Parent` must be set by now, since both calls start from it. The hooks come last, when the
    // child is in its place.
    node.InvalidateSize();
    node.RefreshActive();
    return node;
}

std::unique_ptr<Node> Node::Detach()
{
    // Must come while `_Parent` still leads to the ancestors to mark. Activity is left alone, so a
    // move between two active parents runs no hooks.
    InvalidateSize();
    const auto place = _Parent->_Children.begin() + static_cast<ptrdiff_t>(SiblingIndex());
    std::unique_ptr<Node> self = std::move(*place);
    _Parent->_Children.erase(place);
    _Parent = nullptr;
    return self;
}

void Node::Reattach(Node& parent)
{
    if (parent.IsInside(*this))
        throw Error("{} cannot be moved into itself", Path());
    parent.AddChild(Detach());
}

void Node::SetParent(Node& parent)
{
    // Read before the move changes the transforms above. Only the position is restored; rotation
    // and scale now count from the new parent.
    const Vec2 position = WorldPosition();
    Reattach(parent);
    SetWorldPosition(position);
}

size_t Node::SiblingIndex() const
{
    const auto& siblings = _Parent->_Children;
    return static_cast<size_t>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(size_t index)
{
    Node* parent = _Parent;
    std::unique_ptr<Node> self = Detach();
    auto& siblings = parent->_Children;
    // The index counts without the node itself: in A, B, C, moving A to 1 gives B, A, C. Too large
    // an index means last.
    siblings.insert(siblings.begin() + static_cast<ptrdiff_t>(std::min(index, siblings.size())), std::move(self));
    _Parent = parent;
}

void Node::Destroy()
{
    if (_Destroyed)
        return;
    std::vector<Node*> nodes;
    // Marking comes before the hooks, so a hook's own `Destroy` or `SetActive` on these nodes
    // returns at once. Nodes destroyed earlier are left out, and their hooks do not run twice.
    ForEach([&](Node& node) {
        if (!std::exchange(node._Destroyed, true))
            nodes.push_back(&node);
    });
    _Active = false;
    InvalidateSize();
    RefreshActive();
    // Every hook runs while all the handles still hold.
    for (Node* node : nodes)
        for (const auto& component : node->_Components)
            component->RunDestroyHook();
    for (Node* node : nodes) {
        for (const auto& component : node->_Components)
            component->End();
        node->Expire();
    }
    Engine::Current().Bury(*this);
}

void Node::DestroyChildren()
{
    for (size_t i = _Children.size(); i-- > 0;)
        _Children[i]->Destroy();
}

void Node::SetActive(bool active)
{
    if (_Active == active || _Destroyed)
        return;
    _Active = active;
    if (_Parent && _Placement.InFlow() && FollowsChildren(*_Parent))
        InvalidateSize();
    RefreshActive();
}

void Node::RefreshActive()
{
    // The lists are kept for the next change rather than grown afresh each time; a hook that changes another node
    // while this one's list is in use takes a list of its own.
    thread_local std::vector<std::vector<Component*>> spare;
    std::vector<Component*> changed;
    if (!spare.empty()) {
        changed = std::move(spare.back());
        spare.pop_back();
    }
    SpreadActive(_Parent && _Parent->_ActiveInHierarchy, changed);
    // Objects that appear together can all be found before the first of them wakes.
    for (Component* component : changed)
        component->Create();
    for (Component* component : changed)
        component->Sync();
    changed.clear();
    spare.push_back(std::move(changed));
}

void Node::SpreadActive(bool parentActive, std::vector<Component*>& changed)
{
    // Where the state stays the same, so does everything below: a child switched off by its own
    // flag ends the walk when its parent goes off.
    if (_ActiveInHierarchy == (parentActive && _Active))
        return;
    _ActiveInHierarchy = !_ActiveInHierarchy;
    for (const auto& component : _Components)
        changed.push_back(component.get());
    for (const auto& child : _Children)
        child->SpreadActive(_ActiveInHierarchy, changed);
}

void Node::EnsurePlaced() const
{
    if (!_Parent)
        return;
    // From the top down, because arranging a parent uses its size, which its own parent sets, and
    // a new size clears its `_Arranged`.
    _Parent->EnsurePlaced();
    if (!_Parent->_Arranged)
        Arranger::ArrangeChildren(*_Parent);
}

Affine Node::PlacedTransform() const
{
    return Affine::From(_Slot + _Position, _Rotation, _Scale * _Emphasis);
}

Affine Node::LocalTransform() const
{
    EnsurePlaced();
    return PlacedTransform();
}

Affine Node::WorldTransform() const
{
    Affine transform = LocalTransform();
    // `LocalTransform` has already placed the whole chain, so the ancestors need no check of their
    // own.
    for (const Node* above = _Parent; above; above = above->_Parent)
        transform = above->PlacedTransform() * transform;
    return transform;
}

void Node::SetWorldPosition(Vec2 position)
{
    EnsurePlaced();
    // The slot is the layout's part of the place: for a local 130 with the slot at 100, the
    // position becomes 30.
    _Position = (_Parent ? _Parent->WorldTransform().Inverse().Apply(position) : position) - _Slot;
}

Vec2 Node::ScreenPosition() const
{
    const Camera* camera = Camera::OfLayer(Layer());
    return camera ? camera->WorldToScreen(WorldPosition()) : WorldPosition();
}

Vec2 Node::Size() const
{
    EnsurePlaced();
    return _Size;
}

void Node::SetSize(Vec2 size)
{
    SetWidth(size.x);
    SetHeight(size.y);
}

void Node::SetWidth(float width)
{
    if (std::exchange(_Placement._Width, width) != width)
        InvalidateSize();
}

void Node::SetHeight(float height)
{
    if (std::exchange(_Placement._Height, height) != height)
        InvalidateSize();
}

void Node::SetPlacement(const Placement& placement)
{
    _Placement = placement;
    InvalidateSize();
}

void Node::InvalidateSize()
{
    // The first ancestor with both lengths fixed is still marked, as its children may move, but
    // its own box cannot change, so nothing above it needs to know.
    for (Node* above = _Parent; above; above = above->_Parent) {
        above->_Arranged = false;
        if (above->_Placement._Width && above->_Placement._Height)
            return;
    }
}

int Node::Layer() const
{
    return _Layer ? *_Layer : _Parent ? _Parent->Layer() : 0;
}

bool Node::IsInteractive() const
{
    return _Interactive && (!_Parent || _Parent->IsInteractive());
}

Component& Node::AddComponent(std::unique_ptr<Component> component)
{
    Component& added = *_Components.emplace_back(std::move(component));
    added._Node = this;
    if (Widget* widget = added.AsWidget()) {
        if (_Widget)
            throw Error("{} is drawn by a {} already", Path(), TypeName(typeid(*_Widget)));
        _Widget = widget;
        InvalidateSize();
    }
    added.Create();
    added.Sync();
    return added;
}

void Node::ForEach(const std::function<void(Node&)>& visit)
{
    visit(*this);
    // Counted by index with the size read afresh, since a visit may add children and so move the
    // list; those added at the end are visited too.
    for (size_t i = 0; i < _Children.size(); ++i)
        _Children[i]->ForEach(visit);
}

} // namespace wl
