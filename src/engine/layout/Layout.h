/// What a component binds itself with: the named widgets below its node.
///
///     _Label.Title = layout["Title"];
///     _Tabs = layout.All("Tab");
///     layout.OnClick("Accept", &QuitMgr::Click_Accept);
///
/// A name inside a template or inside another class is reached by a path, "Accept/Price". A name that is missing or
/// ambiguous is an error that names the class, the widget and the layout's file.
#pragma once

#include "engine/scene/Component.h"

namespace wl {

class Button;

class Layout {
public:
    /// A named node, which becomes a handle of that node or of the first component of the wanted kind on or below it.
    class Found {
    public:
        Found(const Layout& layout, Node* node) : _Layout(layout), _Node(node) {}

        template <class T>
        operator Ref<T>() const
        {
            return _Node ? &As<T>() : nullptr;
        }

        template <class T>
        T& As() const
        {
            if constexpr (std::same_as<T, Node>) {
                return *_Node;
            } else {
                T* component = _Node->FindBelow<T>();
                if (!component)
                    _Layout.Fail(_Node->Name(), "is no " + TypeName(typeid(T)));
                return *component;
            }
        }

    private:
        const Layout& _Layout;
        Node* _Node;
    };

    /// Several, which become a vector of handles.
    struct FoundAll : std::vector<Found> {
        template <class T>
        operator std::vector<Ref<T>>() const
        {
            std::vector<Ref<T>> handles;
            for (const Found& found : *this)
                handles.emplace_back(found.As<T>());
            return handles;
        }
    };

    Layout(Component& owner, std::string_view source) : Layout(owner, owner.GetNode(), source) {}

    Found operator[](std::string_view path) const;
    /// Gives an empty handle when there is no such widget.
    Found Optional(std::string_view path) const;
    /// `name` followed by 0, 1, 2 and so on, for as long as there are any; at least one. `below` goes on from each.
    FoundAll All(std::string_view name, std::string_view below = {}) const;
    /// Every node of exactly that name, in the order of the layout; perhaps none.
    std::vector<Node*> Named(std::string_view name) const;
    /// The same for the names below another widget.
    Layout In(std::string_view path) const { return {_Owner, (*this)[path].As<Node>(), _Source}; }

    /// The handler is a lambda, or a member function of the class being bound. The path "." is its own node.
    void OnClick(std::string_view path, Action handler) const;
    void OnPress(std::string_view path, Action press, Action release = {}) const;

    template <class T>
    void OnClick(std::string_view path, void (T::*handler)()) const
    {
        OnClick(path, Bound(handler));
    }
    template <class T>
    void OnPress(std::string_view path, void (T::*press)(), void (T::*release)()) const
    {
        OnPress(path, Bound(press), Bound(release));
    }

    /// The same lookup for whoever has only a node. All matches of the path are given.
    static std::vector<Node*> Search(Node& from, std::string_view path);

private:
    Layout(Component& owner, Node& root, std::string_view source) : _Owner(owner), _Root(root), _Source(source) {}

    template <class T>
    Action Bound(void (T::*handler)()) const
    {
        return [&owner = dynamic_cast<T&>(_Owner), handler] { (owner.*handler)(); };
    }

    static void CollectNamed(const Node& from, const Node& node, std::vector<Node*>& named);
    [[noreturn]] void Fail(std::string_view path, const std::string& problem) const;

    Component& _Owner;
    Node& _Root;
    std::string_view _Source;
    mutable std::optional<std::vector<Node*>> _Named; ///< Gathered on first use.
};

} // namespace wl
