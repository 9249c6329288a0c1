/// A track with a bar that grows over it from the left. Its sprite is the track. Text laid over it, as a count, gets an
/// outline heavy enough to read over the light fills as well as over the dark track.
#pragma once

#include "engine/ui/Sprite.h"

namespace wl {

class ProgressBar : public Sprite {
public:
    /// Held within 0 and 1; NaN counts as 0.
    void SetValue(double value) { _Value = Clamp01(static_cast<float>(value)); }
    float Value() const { return _Value; }
    void SetBarColor(Color color) { _BarColor = color; }

    void Draw(Canvas& canvas, const DrawState& state) override;

protected:
    /// A sprite's, and `bar` (a nine-slice sprite), `barColor`, `inset` and `value`.
    void Load(Attributes& attributes) override;

private:
    std::string _BarName;
    const Picture* _Bar = nullptr;
    Color _BarColor;
    float _Inset = 0;
    float _Value = 0;
    bool _TextThickened = false;
};

} // namespace wl
