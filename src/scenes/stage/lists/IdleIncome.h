/// A stage's gold and experience for an idle minute, before bonuses.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class IdleIncome : public Component {
public:
    void SetStage(int stage);

private:
    struct Rate {
        Ref<Sprite> _Icon;
        Ref<Label> _Amount;

        void Draw(int item, double amount) const;
    };

    void Bind(Layout& layout) override;
    static Rate BindRate(Layout& layout, std::string_view name, int item);

    Rate _Gold, _Exp;
};

} // namespace wl
