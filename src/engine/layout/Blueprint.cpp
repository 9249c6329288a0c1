/*
 * Reads what elements have in common once and builds nodes from it as often as wanted. Prepare
 * parses the shared attributes into _Settings and keeps in _Read which ones those were; it has to
 * run before Instantiate. Build copies the settings, then loads the components, builds the
 * children and binds last, so a component finds the tree below it complete. One Attributes object,
 * seeded with _Read, serves all components of an element, and the check at the end counts what any
 * of them read.
 */
#include "engine/layout/Blueprint.h"

#include "engine/layout/Layout.h"

namespace wl {
namespace {

// Attributes keeps a bit for each attribute in a uint64_t, so a 65th would have none.
constexpr size_t MaxAttributes = 64;

/// The elements that are a bare node, with the flow that each has.
std::optional<FlowKind> BareElement(std::string_view tag)
{
    constexpr std::pair<std::string_view, FlowKind> elements[] = {
        {"Node", FlowKind::none}, {"Row", FlowKind::row}, {"Column", FlowKind::column}, {"Grid", FlowKind::grid}};
    for (const auto& [name, kind] : elements)
        if (name == tag)
            return kind;
    return std::nullopt;
}

// The short forms "size" and "fill" are read first, so that a single side can override them:
// fill="10" left="30" gives a left margin of 30 and 10 on the other three sides.
Placement ReadPlacement(Attributes& attributes)
{
    Placement placement;
    if (Vec2 size; attributes.Read("size", size)) {
        placement._Width = size.x;
        placement._Height = size.y;
    }
    if (Vec2 margin; attributes.Read("fill", margin)) {
        placement._Left = placement._Right = margin.x;
        placement._Top = placement._Bottom = margin.y;
    }
    attributes.Read("width", placement._Width);
    attributes.Read("height", placement._Height);
    attributes.Read("left", placement._Left);
    attributes.Read("right", placement._Right);
    attributes.Read("top", placement._Top);
    attributes.Read("bottom", placement._Bottom);
    attributes.Read("grow", placement._Grow);
    attributes.Read("self", placement._Self);
    attributes.Read("float", placement._Float);
    return placement;
}

Flow ReadFlow(Attributes& attributes, FlowKind kind)
{
    // Without a flow this returns before gap, pad and the rest are read, so on such an element
    // they count as unread unless a component reads them.
    Flow flow{attributes.Get("flow", kind)};
    if (flow._Kind == FlowKind::none)
        return flow;
    const bool column = flow._Kind == FlowKind::column, grid = flow._Kind == FlowKind::grid;
    flow._Across = attributes.Get("across", column ? Align::stretch : grid ? Align::start : Align::center);
    flow._Along = attributes.Get("along", column || grid ? Align::start : Align::center);
    attributes.Read("gap", flow._Gap);
    // "true", or the name of the labels that shrink together.
    if (std::string sameFont; attributes.Read("sameFont", sameFont) && sameFont != "false") {
        flow._SameFont = true;
        if (sameFont != "true")
            flow._SameFontName = sameFont;
    }
    attributes.Read("evenIfFits", flow._EvenIfFits);
    if (grid && (flow._Columns = attributes.Require<int>("columns")) < 1)
        attributes.Fail("a grid needs a column");

    const auto pad = attributes.Get<std::vector<float>>("pad", {0});
    if (pad.size() == 4) {
        // The bottom belongs to the minimum and the top to the maximum: "1 2 3 4" gives a minimum
        // of (1, 4) and a maximum of (3, 2).
        flow._PadMin = {pad[0], pad[3]};
        flow._PadMax = {pad[2], pad[1]};
    } else if (pad.size() == 1 || pad.size() == 2) {
        flow._PadMin = flow._PadMax = {pad.front(), pad.back()};
    } else {
        attributes.Fail("pad is \"all\", \"x y\" or \"left top right bottom\"");
    }
    return flow;
}

} // namespace

void Blueprint::Prepare()
{
    Attributes attributes(*this);
    if (_Attributes.size() > MaxAttributes)
        attributes.Fail("too many attributes");
    attributes.Read("class", _Settings._Class);
    _Settings._Name = attributes.Get("name", _Settings._Class);
    attributes.Read("x", _Settings._Position.x);
    attributes.Read("y", _Settings._Position.y);
    attributes.Read("alpha", _Settings._Alpha);
    attributes.Read("scale", _Settings._Scale);
    attributes.Read("rotation", _Settings._Rotation);
    attributes.Read("layer", _Settings._Layer);
    attributes.Read("still", _Settings._Still);
    attributes.Read("active", _Settings._Active);
    _Settings._Placement = ReadPlacement(attributes);
    _Settings._Flow = ReadFlow(attributes, BareElement(_Tag).value_or(FlowKind::none));
    _Read = attributes._Read;
    // Children are prepared even if a component will take them as data, so a bad common value in
    // them throws here too.
    for (Blueprint& child : _Children)
        child.Prepare();
}

Node& Blueprint::Instantiate(Node& parent, bool shown) const
{
    auto node = std::make_unique<Node>();
    // The node is still detached; if Build throws, it goes with the unique_ptr and the parent
    // never gets a half-built child.
    Build(*node);
    node->_Active = node->_Active && shown;
    return parent.AddChild(std::move(node));
}

void Blueprint::AddComponent(Node& node, const std::string& type, Attributes& attributes) const
{
    const Elements::Factory factory = Elements::Find(type);
    if (!factory)
        attributes.Fail("there is no element, template or class " + type);
    node.AddComponent(factory()).Load(attributes);
}

void Blueprint::Build(Node& node) const
{
    node._Name = _Settings._Name;
    node._Position = _Settings._Position;
    node._Scale = _Settings._Scale;
    node._Rotation = _Settings._Rotation;
    node._Alpha = _Settings._Alpha;
    node._Layer = _Settings._Layer;
    node._Still = _Settings._Still;
    node._Active = _Settings._Active;
    node._Placement = _Settings._Placement;
    node._Flow = _Settings._Flow;
    if (!node._Name.empty()) {
        // The walk needs the node to hang below its parent already, which is why children are
        // built in place through AddChild. A distance of 2 gives the grandparent; the walk ends
        // early at a node without a parent.
        Node* scope = &node;
        for (int i = 0; i < _ScopeDistance && scope->_Parent; ++i)
            scope = scope->_Parent;
        node._Scope = scope;
    }

    Attributes attributes(*this, _Read);
    if (!BareElement(_Tag))
        AddComponent(node, _Tag, attributes);
    if (!_Settings._Class.empty())
        AddComponent(node, _Settings._Class, attributes);
    if (!attributes._ChildrenTaken)
        for (const Blueprint& child : _Children)
            child.Build(node.AddChild());

    // The size is read anew each round, so a component appended while another one binds gets its
    // turn as well.
    for (size_t i = 0; i < node._Components.size(); ++i) {
        Component& component = *node._Components[i];
        Layout layout(component, _Source);
        component.BeforeBind(attributes, layout);
        component.Bind(layout);
    }
    attributes.CheckAllRead();
}

} // namespace wl
