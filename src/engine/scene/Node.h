/// One object of a scene: a place in the tree, a transform and a box, and the components that give it a purpose.
///
/// A node's origin is the centre of its box. Its position counts from where the layout put it, which for a node
/// without anchors or a flow is its parent's origin.
#pragma once

#include "base/Ref.h"
#include "engine/scene/Placement.h"

#include <memory>
#include <ranges>
#include <string>
#include <vector>

namespace wl {

class Component;
class Widget;

class Node final : public Tracked {
public:
    explicit Node(std::string name = {});
    ~Node() override;

    const std::string& Name() const { return _Name; }
    void SetName(std::string name) { _Name = std::move(name); }
    /// The names from the scene down to this node, for messages.
    std::string Path() const;

    Node* Parent() const { return _Parent; }
    size_t ChildCount() const { return _Children.size(); }
    Node& Child(size_t index) const { return *_Children.at(index); }
    auto Children() const
    {
        return std::views::transform(_Children, [](const std::unique_ptr<Node>& child) -> Node& { return *child; });
    }
    /// True also for the node itself.
    bool IsInside(const Node& ancestor) const;
    /// The hooks of everything in the child run before this returns, if it becomes active.
    Node& AddChild(std::unique_ptr<Node> child);
    Node& AddChild(std::string name = {}) { return AddChild(std::make_unique<Node>(std::move(name))); }
    /// Moves the node to the end of another's children, keeping its place in the world.
    void SetParent(Node& parent);
    size_t SiblingIndex() const;
    void SetSiblingIndex(size_t index);
    /// Disables it and ends its handles now; the memory stays until the end of the frame.
    void Destroy();
    void DestroyChildren();

    /// Its own flag, whatever its parents'.
    bool IsActive() const { return _Active; }
    bool IsActiveInHierarchy() const { return _ActiveInHierarchy; }
    void SetActive(bool active);

    Vec2 Position() const { return _Position; }
    void SetPosition(Vec2 position) { _Position = position; }
    float Rotation() const { return _Rotation; }
    void SetRotation(float degrees) { _Rotation = degrees; }
    Vec2 Scale() const { return _Scale; }
    void SetScale(Vec2 scale) { _Scale = scale; }
    void SetScale(float scale) { _Scale = {scale, scale}; }
    /// A second scale, for feedback such as a press, which so never fights a tween.
    void SetEmphasis(float scale) { _Emphasis = scale; }
    Affine LocalTransform() const;
    Affine WorldTransform() const;
    Vec2 WorldPosition() const { return WorldTransform()._Origin; }
    /// The box in the world that its size covers about it.
    Rect WorldBounds() const { return WorldTransform().Bounds(Rect::Around({0, 0}, Size())); }
    void SetWorldPosition(Vec2 position);
    /// Where it is seen: its world position through the camera of its layer, if that has one.
    Vec2 ScreenPosition() const;

    Vec2 Size() const;
    /// Fixes the size, which is otherwise the layout's or the content's.
    void SetSize(Vec2 size);
    void SetWidth(float width);
    void SetHeight(float height);
    const Placement& GetPlacement() const { return _Placement; }
    void SetPlacement(const Placement& placement);
    const Flow& GetFlow() const { return _Flow; }
    /// To be called when the size of its content may have changed.
    void InvalidateSize();

    /// Multiplies into everything below.
    float Alpha() const { return _Alpha; }
    void SetAlpha(float alpha) { _Alpha = alpha; }
    /// Higher layers are drawn later and hit first. A node without a layer has its parent's.
    int Layer() const;
    void SetLayer(std::optional<int> layer) { _Layer = layer; }
    /// While off, its widgets and those below still swallow presses but hear nothing of them.
    void SetInteractive(bool interactive) { _Interactive = interactive; }
    bool IsInteractive() const;

    Component& AddComponent(std::unique_ptr<Component> component);
    template <class T, class... Args>
    T& Add(Args&&... args)
    {
        return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _Components; }
    /// The component that draws it, if any.
    Widget* GetWidget() const { return _Widget; }

    template <class T>
    T* Find() const
    {
        for (const auto& component : _Components)
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }
    /// The first on this node or below it, hidden ones too.
    template <class T>
    T* FindBelow() const
    {
        T* found = Find<T>();
        for (size_t i = 0; !found && i < _Children.size(); ++i)
            found = _Children[i]->FindBelow<T>();
        return found;
    }
    /// The nearest on this node or above it.
    template <class T>
    T* FindAbove() const
    {
        T* found = Find<T>();
        return found || !_Parent ? found : _Parent->FindAbove<T>();
    }
    /// Throws when there is none on this node or below it.
    template <class T>
    T& Get() const
    {
        T* found = FindBelow<T>();
        if (!found)
            ThrowMissing(typeid(T));
        return *found;
    }
    /// Visits this node and all below it, parents first.
    void ForEach(const std::function<void(Node&)>& visit);

private:
    friend class Arranger;
    friend class Blueprint;
    friend class Engine;
    friend class Layout;
    friend class Lift;
    friend class View;

    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    void Reattach(Node& parent);
    std::unique_ptr<Node> Detach();
    void RefreshActive();
    void SpreadActive(bool parentActive, std::vector<Component*>& changed);
    void EnsurePlaced() const;
    Affine PlacedTransform() const;

    std::string _Name;
    Node* _Parent = nullptr;
    Ref<Node> _Scope; ///< The template or class whose layout named it.
    std::vector<std::unique_ptr<Node>> _Children;
    std::vector<std::unique_ptr<Component>> _Components;
    Widget* _Widget = nullptr;

    Vec2 _Position{0, 0};
    Vec2 _Scale{1, 1};
    float _Rotation = 0;
    float _Emphasis = 1;
    float _Alpha = 1;
    std::optional<int> _Layer;
    /// Its widgets usually stand still: while they draw the same, frame after frame, they are drawn as one picture.
    bool _Still = false;

    Placement _Placement;
    Flow _Flow;
    Vec2 _Slot{0, 0};
    Vec2 _Size{0, 0};
    bool _Arranged = false;
    bool _Pinned = false; ///< Its slot and size stay as they are.

    bool _Active = true;
    bool _ActiveInHierarchy = false;
    bool _Interactive = true;
    bool _Destroyed = false;
};

} // namespace wl
