/*
 * Finds named nodes below a root for the component that is being bound. Named gathers the visible
 * names once and matches the first part of a path against them; each further part starts a new
 * Search from every node matched so far, under that node's own scope. Optional and operator[] both
 * refuse a path with several matches.
 */
#include "engine/layout/Layout.h"

#include "base/Log.h"
#include "engine/ui/Button.h"

namespace wl {
namespace {

std::vector<Node*> Matches(const std::vector<Node*>& named, std::string_view path)
{
    const size_t slash = path.find('/');
    std::vector<Node*> matches;
    for (Node* node : named) {
        if (node->Name() != path.substr(0, slash))
            continue;
        if (slash == std::string_view::npos)
            matches.push_back(node);
        else
            std::ranges::copy(Layout::Search(*node, path.substr(slash + 1)), std::back_inserter(matches));
    }
    return matches;
}

} // namespace

void Layout::CollectNamed(const Node& from, const Node& node, std::vector<Node*>& named)
{
    for (Node& child : node.Children()) {
        // A node that was made later, from a layout of its own, is its own scope but still belongs to its parent's.
        const Node* scope = child._Scope.Get();
        if (!child.Name().empty() && (!scope || scope == &child || from.IsInside(*scope)))
            named.push_back(&child);
        // Goes on below a skipped node too: what fills a template's slot lies inside the template,
        // but its scope is further out.
        CollectNamed(from, child, named);
    }
}

std::vector<Node*> Layout::Search(Node& from, std::string_view path)
{
    std::vector<Node*> named;
    CollectNamed(from, from, named);
    return Matches(named, path);
}

std::vector<Node*> Layout::Named(std::string_view name) const
{
    if (name == ".")
        return {&_Root};
    // A node that is added after the first lookup is not among these.
    if (!_Named)
        CollectNamed(_Root, _Root, _Named.emplace());
    return Matches(*_Named, name);
}

Layout::Found Layout::Optional(std::string_view path) const
{
    const std::vector<Node*> matches = Named(path);
    if (matches.size() > 1)
        Fail(path, "is there more than once");
    return {*this, matches.empty() ? nullptr : matches.front()};
}

Layout::Found Layout::operator[](std::string_view path) const
{
    if (Named(path).empty())
        Fail(path, "is missing");
    return Optional(path);
}

Layout::FoundAll Layout::All(std::string_view name, std::string_view below) const
{
    FoundAll all;
    // The first round runs regardless, so a missing 0 is an error. Tab0, Tab1 and Tab3 give two.
    // The test leaves out "below", so a Tab1 without that widget fails instead of ending the list.
    for (int i = 0; i == 0 || !Named(fmt::format("{}{}", name, i)).empty(); ++i)
        all.push_back((*this)[fmt::format("{}{}{}{}", name, i, below.empty() ? "" : "/", below)]);
    return all;
}

void Layout::OnClick(std::string_view path, Action handler) const
{
    (*this)[path].As<Button>()._OnClick = std::move(handler);
}

void Layout::OnPress(std::string_view path, Action press, Action release) const
{
    Button& button = (*this)[path].As<Button>();
    button._OnPress = std::move(press);
    button._OnRelease = std::move(release);
}

void Layout::Fail(std::string_view path, const std::string& problem) const
{
    throw Error("{}: {} asks for \"{}\", which {}", _Source, TypeName(typeid(_Owner)), path, problem);
}

} // namespace wl
