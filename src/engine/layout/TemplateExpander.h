/// Turns layout XML into plain elements: it fills in templates, slots, repeats, conditions and constants.
#pragma once

#include "engine/layout/Blueprint.h"

#include <map>

namespace wl {

class TemplateExpander {
public:
    /// Throws, with the file and line, when the text is not well formed or defines a name twice.
    void Read(const std::string& file, const std::string& xml);
    /// The top-level layouts of all that was read.
    std::vector<Blueprint> Expand() const;

private:
    struct Context;

    void Define(Blueprint element);
    void ExpandChildren(const Blueprint& element, const Context& context, int depth, Blueprint& parent) const;
    void ExpandElement(const Blueprint& element, const Context& context, int depth, Blueprint& parent) const;
    void ExpandRepeat(const Blueprint& repeat, const Context& context, int depth, Blueprint& parent) const;
    void ExpandSlot(const Blueprint& slot, const Context& context, int depth, Blueprint& parent) const;
    void ExpandTemplate(const Blueprint& use, const Context& context, int depth, Blueprint& parent) const;
    std::string Substitute(std::string text, const Context& context, const Blueprint& element) const;

    std::map<std::string, Blueprint, std::less<>> _Templates;
    std::map<std::string, std::string, std::less<>> _Constants;
    std::vector<Blueprint> _Layouts;
};

} // namespace wl
