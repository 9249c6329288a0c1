/// One element's button under the star pot. While it is held it drops pieces, which are only counted.
#pragma once

#include "model/core/Resource.h"
#include "scenes/core/Screen.h"

namespace wl {

class StarMakingBtn : public Component {
public:
    void SetItem(const Resource& cost);
    /// Whether the required amount has been dropped.
    bool Check() const { return _Cnt >= _Cost.GetDataValue(); }

    std::function<void(const Resource&)> _OnDrop;

private:
    void Bind(Layout& layout) override;
    void Update() override;

    void OnPress(bool press);
    void ToolTip_Element();
    Routine Drop();
    void OfferSynthesis();

    struct {
        Ref<Label> Count, Balance;
    } _Label;
    struct {
        Ref<Sprite> Frame, Attribute, Picture;
    } _Sprite;
    Ref<Node> _FullMark;
    Resource _Cost;
    int _Cnt = 0;
};

} // namespace wl
