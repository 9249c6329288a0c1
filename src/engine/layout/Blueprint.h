/// One element of a layout with its templates expanded, from which any number of nodes can be built.
#pragma once

#include "engine/layout/Attributes.h"
#include "engine/scene/Component.h"

namespace wl {

class Blueprint {
public:
    /// Builds and binds the whole of it, and only then adds it to the parent and runs its hooks; unless
    /// `shown`, it starts hidden whatever the layout says.
    Node& Instantiate(Node& parent, bool shown = true) const;
    /// Reads what every element has in common, here and below. Throws on a bad value.
    void Prepare();

    std::string _Tag;
    std::string _Source; ///< "file:line".
    std::vector<LayoutAttribute> _Attributes;
    std::vector<Blueprint> _Children;
    /// Its name is looked up from the element that many levels above it, whose template or class wrote it.
    int _ScopeDistance = 0;

private:
    struct Settings {
        std::string _Name;
        std::string _Class;
        Vec2 _Position{0, 0};
        Vec2 _Scale{1, 1};
        float _Rotation = 0;
        float _Alpha = 1;
        std::optional<int> _Layer;
        bool _Still = false;
        bool _Active = true;
        Placement _Placement;
        Flow _Flow;
    };

    void Build(Node& node) const;
    void AddComponent(Node& node, const std::string& type, Attributes& attributes) const;

    Settings _Settings;
    uint64_t _Read = 0;
};

} // namespace wl
