/// A number that changes with time, as rigs, clips and effects write it:
///   "3"                    a constant
///   "0:1 0.2:1.4 1:0"      time:value keys, eased at the ends and at every turn, and never overshot
///   "linear 0:1 1:0"       straight from key to key
///   "step 0:1 0.5:0"       each value holds until the next key
///   "wave 0.5 1 2.4"       swings for ever from 0.5 to 1 and back, once in 2.4
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace wl {

struct XmlElement;

class Curve {
public:
    explicit Curve(float constant = 0) : _Keys{{0, constant}} {}

    /// Nothing if the text is malformed or its times do not rise.
    static std::optional<Curve> Parse(std::string_view text);
    /// Nothing if the attribute is absent; fails if it is malformed.
    static std::optional<Curve> Read(const XmlElement& element, std::string_view attribute);

    /// Before the first key and after the last, their values hold.
    float At(float time) const;

private:
    enum class Shape { Smooth, Linear, Step, Wave };
    struct Key {
        float _Time = 0;
        float _Value = 0;
        float _Slope = 0;
    };

    bool ReadKey(std::string_view word);
    void FindSlopes();

    Shape _Shape = Shape::Smooth;
    std::vector<Key> _Keys; ///< Of a wave: where it starts, and where it turns.
};

} // namespace wl
