/*
 * Walks the live node tree for what a player could see and press. Search gathers the matches of a
 * slash-separated path from the scene and the persistent nodes, and FindShown picks the one that
 * passes over the fewest named nodes. PointOn then hit-tests the whole view, since a node that is
 * shown may still be covered. The other functions turn nodes into text, for messages or for
 * comparing.
 */
#include "playtest/Finder.h"

#include "engine/scene/Engine.h"
#include "engine/scene/View.h"
#include "engine/ui/Label.h"
#include "scenes/core/Popup.h"

namespace wl::playtest {
namespace {

struct Match {
    Node* _Node;
    int _Distance; ///< How many named nodes the path passes over.
};

bool IsShown(const Node& node)
{
    const PopupBase* screen = node.Find<PopupBase>();
    return node.IsActive() && (!screen || screen->isActive());
}

void Search(const Node& from, std::string_view path, int distance, std::vector<Match>& matches)
{
    const size_t slash = path.find('/');
    for (Node& child : from.Children()) {
        if (!child.IsActive())
            continue;
        if (child.Name() == path.substr(0, slash)) {
            if (slash != std::string_view::npos)
                Search(child, path.substr(slash + 1), distance, matches);
            else if (IsShown(child))
                matches.push_back({&child, distance});
        }
        // The whole path is tried below a match too, so one node can be found twice: in a/a/b the
        // path a/b reaches b through either a, both times at distance 1. Nodes without a name add
        // no distance.
        Search(child, path, distance + !child.Name().empty(), matches);
    }
}

} // namespace

Node* FindShown(const std::string& path)
{
    std::vector<Match> matches;
    Search(Engine::Current().Scene(), path, 0, matches);
    Search(Engine::Current().Persistent(), path, 0, matches);
    std::ranges::stable_sort(matches, {}, &Match::_Distance);
    // The same node reached by two routes is no tie; only two different nodes at the least
    // distance are.
    if (matches.size() > 1 && matches[0]._Distance == matches[1]._Distance && matches[0]._Node != matches[1]._Node)
        throw Error("{} may be {} or {}", path, matches[0]._Node->Path(), matches[1]._Node->Path());
    return matches.empty() ? nullptr : matches.front()._Node;
}

Node& GetShown(const std::string& path)
{
    Node* node = FindShown(path);
    if (!node)
        throw Error("{} is not shown; open are: {}", path, OpenScreens());
    return *node;
}

std::string ShownText(const Node& node)
{
    // A label on the node itself ends the search even when its text is empty, while a child that
    // yields no text is passed over.
    if (const Label* label = node.Find<Label>())
        return label->Text();
    for (const Node& child : node.Children())
        if (std::string text = child.IsActive() ? ShownText(child) : ""; !text.empty())
            return text;
    return {};
}

std::optional<Vec2> PointOn(const Node& node, std::string& obstacle)
{
    const View view(Engine::Current().Root());
    const Vec2 centre = node.ScreenPosition();
    const Widget* fallback = nullptr;
    // Its middle may be taken by something that it holds, or that lies over a part of it.
    for (const Vec2 side : {Vec2(0, 0), Vec2(0, -0.45f), Vec2(0, 0.45f), Vec2(-0.45f, 0), Vec2(0.45f, 0)}) {
        // For a node of 200 by 100 the four outer points lie 90 or 45 from the middle, just inside
        // the edges.
        const Vec2 point = centre + side * node.Size();
        const Widget* hit = view.HitTest(point);
        if (side == Vec2(0, 0))
            fallback = hit;
        if (hit && &hit->GetNode() == &node && node.IsInteractive())
            return point;
    }
    // No point hit the node itself, so a press on its middle will do if an interactive widget
    // within the node, or around it, takes it.
    const Node* hit = fallback ? &fallback->GetNode() : nullptr;
    if (hit && (hit->IsInside(node) || node.IsInside(*hit)) && hit->IsInteractive())
        return centre;
    obstacle = !node.IsInteractive() ? "its screen is closing"
               : hit                 ? "it is covered by " + hit->Path()
                                     : "nothing takes a press there";
    return std::nullopt;
}

std::string OpenScreens()
{
    std::string names;
    Engine::Current().Root().ForEach([&](Node& node) {
        // IsShown looks at the node alone, so its ancestors are asked about separately.
        if (node.IsActiveInHierarchy() && node.Find<PopupBase>() && IsShown(node))
            names += (names.empty() ? "" : ", ") + node.Name();
    });
    return names;
}

std::string DescribeTree(const Node& node, int depth)
{
    const Label* label = node.Find<Label>();
    const bool listed = label || !node.Name().empty();
    std::string text;
    if (listed) {
        const Vec2 at = node.ScreenPosition();
        text = fmt::format("{:{}}{} {:.0f},{:.0f} {:.0f}x{:.0f} {}\n", "", 2 * depth, node.Name(), at.x, at.y,
                           node.Size().x, node.Size().y, label ? '"' + label->Text() + '"' : "");
    }
    // A node that is not listed adds no indent, so its children stand at its own depth.
    for (const Node& child : node.Children())
        if (IsShown(child))
            text += DescribeTree(child, depth + listed);
    return text;
}

} // namespace wl::playtest
