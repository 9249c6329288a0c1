/*
 * Collects definitions first and expands them later. Define sorts what Read has parsed into
 * templates, constants and layouts; Expand then walks each layout, and ExpandElement appends its
 * results to the parent it is given. A Context goes down with the walk and holds the variables,
 * slots and name scope of the place where an element was written, while depth tells where the
 * result lands. Inside a template its own Context applies, and what fills a slot goes back to that
 * of the use.
 */
#include "engine/layout/TemplateExpander.h"

#include "engine/storage/Xml.h"

namespace wl {
namespace {

constexpr int MaxTemplateNesting = 32;

Blueprint Convert(XmlElement xml)
{
    Blueprint element;
    element._Tag = std::move(xml._Tag);
    element._Source = std::move(xml._Place);
    for (auto& [name, value] : xml._Attributes)
        element._Attributes.push_back({std::move(name), std::move(value)});
    for (XmlElement& child : xml._Children)
        element._Children.push_back(Convert(std::move(child)));
    return element;
}

const std::string* FindValue(const std::vector<LayoutAttribute>& attributes, std::string_view name)
{
    const auto found = std::ranges::find(attributes, name, &LayoutAttribute::_Name);
    return found == attributes.end() ? nullptr : &found->_Value;
}

std::string ValueOf(const Blueprint& element, std::string_view name)
{
    const std::string* value = FindValue(element._Attributes, name);
    return value ? *value : std::string();
}

// FindValue gives the first match, so an old entry that stayed would hide the new one.
void SetValue(std::vector<LayoutAttribute>& attributes, const LayoutAttribute& attribute)
{
    std::erase_if(attributes, [&](const LayoutAttribute& old) { return old._Name == attribute._Name; });
    attributes.push_back(attribute);
}

bool IsNameCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Looks at the definition as written, at any depth. A slot under a condition that turns out false
// counts as well, and the children meant for it are then dropped without an error.
bool HasSlot(const Blueprint& element, const std::string& name)
{
    return (element._Tag == "Slot" && ValueOf(element, "name") == name) ||
           std::ranges::any_of(element._Children, [&](const Blueprint& child) { return HasSlot(child, name); });
}

/// These steer the expansion and mean nothing to the element.
bool IsDirective(std::string_view name)
{
    return name == "if" || name == "unless" || name == "slot";
}

} // namespace

/// Where an element was written: in a layout, or in a template that some other element uses.
struct TemplateExpander::Context {
    std::vector<LayoutAttribute> _Variables;
    int _ScopeDepth = 0;             ///< The depth of the element that owns the names written here.
    const Blueprint* _Use = nullptr; ///< The element whose children fill the slots,
    const Context* _Outer = nullptr; ///< and where that was written.
    int _Nesting = 0;
};

void TemplateExpander::Read(const std::string& file, const std::string& xml)
{
    Define(Convert(XmlElement::Parse(xml, file)));
}

void TemplateExpander::Define(Blueprint element)
{
    if (element._Tag == "Layouts") {
        for (Blueprint& child : element._Children)
            Define(std::move(child));
    } else if (element._Tag == "Constants") {
        for (const LayoutAttribute& constant : element._Attributes)
            if (!_Constants.emplace(constant._Name, constant._Value).second)
                Attributes(element).Fail("there is a constant " + constant._Name + " already");
    } else if (element._Tag == "Template") {
        const auto name = Attributes(element).Require<std::string>("name");
        if (element._Children.size() != 1)
            Attributes(element).Fail("a template holds exactly one element");
        if (const auto old = _Templates.find(name); old != _Templates.end())
            Attributes(element).Fail(name + " is defined at " + old->second._Source + " already");
        // Children without a slot attribute go to the slot without a name; a template that has
        // none gets one at the end of its element.
        if (!HasSlot(element, ""))
            element._Children.front()._Children.emplace_back()._Tag = "Slot";
        // What remains are the parameters with their defaults. If "name" stayed, the name given at
        // a use would be taken for a parameter and not reach the element.
        std::erase_if(element._Attributes, [](const LayoutAttribute& attribute) { return attribute._Name == "name"; });
        _Templates.emplace(name, std::move(element));
    } else {
        _Layouts.push_back(std::move(element));
    }
}

std::vector<Blueprint> TemplateExpander::Expand() const
{
    Blueprint all;
    for (const Blueprint& layout : _Layouts)
        ExpandElement(layout, {}, 0, all);
    return std::move(all._Children);
}

std::string TemplateExpander::Substitute(std::string text, const Context& context, const Blueprint& element) const
{
    // Variables come first, so that one can be part of a constant's name. Braces around a number are plain text.
    for (size_t open = 0; (open = text.find('{', open)) != std::string::npos;) {
        const size_t close = text.find('}', open);
        if (close == std::string::npos || !std::isalpha(static_cast<unsigned char>(text[open + 1]))) {
            ++open;
            continue;
        }
        const std::string name = text.substr(open + 1, close - open - 1);
        const std::string* value = FindValue(context._Variables, name);
        if (!value)
            Attributes(element).Fail("there is no parameter " + name);
        text.replace(open, close + 1 - open, *value);
        open += value->size();
    }
    // This pass also reads the values inserted above: with i at 2, "@Col{i}" is now "@Col2" and
    // gives that constant. It goes on behind each constant's value without reading it again.
    for (size_t at = 0; (at = text.find('@', at)) != std::string::npos;) {
        const auto end = std::find_if_not(text.begin() + ptrdiff_t(at) + 1, text.end(), IsNameCharacter);
        const std::string name(text.begin() + ptrdiff_t(at) + 1, end);
        const auto constant = _Constants.find(name);
        if (constant == _Constants.end())
            Attributes(element).Fail("there is no constant " + name);
        text.replace(at, name.size() + 1, constant->second);
        at += constant->second.size();
    }
    return text;
}

void TemplateExpander::ExpandChildren(const Blueprint& element, const Context& context, int depth,
                                      Blueprint& parent) const
{
    for (const Blueprint& child : element._Children)
        ExpandElement(child, context, depth, parent);
}

void TemplateExpander::ExpandElement(const Blueprint& element, const Context& context, int depth,
                                     Blueprint& parent) const
{
    // Comes before all else, so the other attributes of an element that is left out are not
    // substituted and cannot fail. Empty and "false" mean no, anything else yes: even "0" passes
    // "if" and is stopped by "unless". A Repeat is tested once, not for each item.
    for (const bool wanted : {true, false}) {
        if (const std::string* condition = FindValue(element._Attributes, wanted ? "if" : "unless")) {
            const std::string value = Substitute(*condition, context, element);
            if ((!value.empty() && value != "false") != wanted)
                return;
        }
    }
    if (element._Tag == "Repeat")
        return ExpandRepeat(element, context, depth, parent);
    if (element._Tag == "Slot")
        return ExpandSlot(element, context, depth, parent);

    // A class keeps the names below it to itself.
    Context inner = context;
    if (FindValue(element._Attributes, "class"))
        inner._ScopeDepth = depth;

    if (_Templates.contains(element._Tag)) {
        ExpandTemplate(element, inner, depth, parent);
    } else {
        Blueprint expanded;
        expanded._Tag = element._Tag;
        expanded._Source = element._Source;
        // An attribute that comes out empty is left out, so that a template can pass on what it may not be given.
        for (const LayoutAttribute& attribute : element._Attributes)
            if (std::string value = Substitute(attribute._Value, context, element);
                !IsDirective(attribute._Name) && !value.empty())
                expanded._Attributes.push_back({attribute._Name, std::move(value)});
        ExpandChildren(element, inner, depth + 1, expanded);
        parent._Children.push_back(std::move(expanded));
    }
    // Counts from context and not from inner, so that an element with a class has its own name in
    // the scope around it: depth 3 with a scope depth of 1 gives 2. After a template this
    // overwrites what the call for its body has set.
    parent._Children.back()._ScopeDistance = depth - context._ScopeDepth;
}

// Adds no level of its own: the children land in the parent at the same depth. A list in "each"
// goes before "count", which is then not read; a count of 0 or less gives nothing. A nested repeat
// hides the outer i.
void TemplateExpander::ExpandRepeat(const Blueprint& repeat, const Context& context, int depth, Blueprint& parent) const
{
    std::vector<std::string> items;
    ParseValue(Substitute(ValueOf(repeat, "each"), context, repeat), items);
    int count = static_cast<int>(items.size());
    if (items.empty() && !ParseValue(Substitute(ValueOf(repeat, "count"), context, repeat), count))
        Attributes(repeat).Fail("a repeat needs a count or a list in each");

    Context inner = context;
    for (int i = 0; i < count; ++i) {
        SetValue(inner._Variables, {"i", std::to_string(i)});
        if (!items.empty())
            SetValue(inner._Variables, {"item", items[i]});
        ExpandChildren(repeat, inner, depth, parent);
    }
}

void TemplateExpander::ExpandSlot(const Blueprint& slot, const Context& context, int depth, Blueprint& parent) const
{
    if (!context._Use)
        Attributes(slot).Fail("a slot belongs in a template");
    // The children keep the variables and scope of the place that wrote them, but take the slot's
    // depth, so their scope distance fits where they land. They cannot see the template's
    // variables, such as the i of a repeat around the slot.
    for (const Blueprint& child : context._Use->_Children)
        if (ValueOf(child, "slot") == ValueOf(slot, "name"))
            ExpandElement(child, *context._Outer, depth, parent);
}

void TemplateExpander::ExpandTemplate(const Blueprint& use, const Context& context, int depth, Blueprint& parent) const
{
    if (context._Nesting > MaxTemplateNesting)
        Attributes(use).Fail("the template uses itself");
    const Blueprint& definition = _Templates.find(use._Tag)->second;
    for (const Blueprint& child : use._Children)
        if (!HasSlot(definition, ValueOf(child, "slot")))
            Attributes(child).Fail(use._Tag + " has no slot " + ValueOf(child, "slot"));
    // Holds pointers to use and context, so it must not outlive this call. With depth as its scope
    // depth, names written in the template belong to the template's element.
    Context inner{{}, depth, &use, &context, context._Nesting + 1};
    // Defaults are substituted with an empty context: they may name constants, but a variable in
    // one is an error.
    for (const LayoutAttribute& parameter : definition._Attributes)
        inner._Variables.push_back({parameter._Name, Substitute(parameter._Value, {}, definition)});

    // What is not a parameter goes to the template's own element, by way of a variable so that it is not read twice.
    Blueprint body = definition._Children.front();
    body._Source = use._Source;
    // When color="red" is no parameter, the variable "given color" becomes red and the body's
    // color becomes "{given color}", in place of one the template wrote. The blank keeps such a
    // name apart from parameters, as an XML name has none. An empty value replaces a parameter's
    // default, but otherwise leaves the body's attribute alone.
    for (const LayoutAttribute& attribute : use._Attributes) {
        const std::string value = Substitute(attribute._Value, context, use);
        if (FindValue(definition._Attributes, attribute._Name)) {
            SetValue(inner._Variables, {attribute._Name, value});
        } else if (!IsDirective(attribute._Name) && !value.empty()) {
            inner._Variables.push_back({"given " + attribute._Name, value});
            SetValue(body._Attributes, {attribute._Name, "{given " + attribute._Name + "}"});
        }
    }
    const size_t before = parent._Children.size();
    ExpandElement(body, inner, depth, parent);
    // A body with a false condition gives nothing, and a Repeat as body can give several. The
    // caller sets the scope distance on the parent's last child, which has to be this element.
    if (parent._Children.size() != before + 1)
        Attributes(definition).Fail("a template gives exactly one element");
}

} // namespace wl
