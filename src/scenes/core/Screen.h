/// Everything that an ordinary screen's header needs: its base, and the names of the widgets that it holds handles to.
/// Its source includes "scenes/core/Kit.h".
#pragma once

#include "scenes/core/DynamicScrollItem.h"
#include "scenes/core/Popup.h"

namespace wl {

class Button;
class DropDown;
class Label;
class Particles;
class PriceButton;
class ProgressBar;
class RewardItem;
class ScrollView;
class Slider;
class Sprite;
class TabStrip;
class TextInput;
struct Picture;

} // namespace wl
