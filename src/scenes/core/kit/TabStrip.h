/// A row of tabs, "Tab0", "Tab1" and so on, each with a red dot and a lock. A tap only reports: the screen decides
/// whether the tab changes, and then calls `Select`.
#pragma once

#include "engine/scene/Component.h"

namespace wl {

class Button;
class Label;

class TabStrip : public Component {
public:
    std::function<void(int)> _OnTab;

    void Select(int tab);
    int Selected() const { return _Selected; }
    int Count() const { return static_cast<int>(_Tabs.size()); }
    /// A dot shows only on a tab that can be opened and is not open already: there it would repeat the page's own.
    void SetDot(int tab, bool on);
    void SetLocked(int tab, bool locked);
    Label& Caption(int tab) const { return *_Captions.at(tab); }

private:
    void Bind(Layout& layout) override;
    void DrawDot(int tab);

    std::vector<Ref<Button>> _Tabs;
    std::vector<Ref<Label>> _Captions;
    std::vector<Ref<Node>> _Dots, _Locks;
    std::vector<bool> _Lit; ///< What the screen asked for, open, locked or not.
    int _Selected = 0;
};

} // namespace wl
