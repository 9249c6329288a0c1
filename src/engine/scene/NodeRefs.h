#pragma once

#include "base/Ref.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <vector>

namespace wl {

/// Nodes held by reference, each once, and let go as each is destroyed: what a piece of the screen keeps clear of, or
/// gives way to.
class NodeRefs {
public:
    void Add(Node& node)
    {
        if (std::ranges::find(_Nodes, Ref<Node>(node)) == _Nodes.end())
            _Nodes.emplace_back(node);
    }

    /// Those not yet destroyed, in the order added.
    const std::vector<Ref<Node>>& Alive()
    {
        std::erase_if(_Nodes, [](const Ref<Node>& node) { return !node; });
        return _Nodes;
    }

private:
    std::vector<Ref<Node>> _Nodes;
};

} // namespace wl
