#pragma once

#include "engine/Math.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace wl {

class PicturePack;

/// The borders of a nine-slice picture, which keep their size while the middle stretches. In units.
struct Slice {
    float _Left = 0, _Top = 0, _Right = 0, _Bottom = 0;

    bool IsSet() const { return _Left + _Top + _Right + _Bottom > 0; }
};

/// What is known of a drawing without its pixels, which are read only when it is first drawn.
/// A picture lives as long as the program, so a pointer to one never dangles.
struct Picture {
    enum class Kind {
        Packed,  ///< Its pixels lie in `_Pack`.
        Nothing, ///< "Empty", "None" and "Transparent".
        White,
        StandIn, ///< Asked for, but in no pack.
    };

    std::string _Name; ///< "Folder/name".
    Kind _Kind = Kind::Packed;
    Vec2 _Size{0, 0};        ///< In units.
    Vec2 _Pivot{0.5f, 0.5f}; ///< As a fraction of the size, from the bottom left.
    Slice _Slice;
    float _Density = 1; ///< Pixels a unit.

    /// The part that has pixels, and a part that hides what lies behind it: fractions of the size, from the bottom
    /// left.
    Rect _Inked{{0, 0}, {1, 1}};
    Rect _Opaque{{0, 0}, {0, 0}};
    std::shared_ptr<PicturePack> _Pack;
    int _Serial = 0; ///< Names these pixels in the atlas; a replaced picture gets a new one.

    /// The picture at its natural size with its pivot at the origin.
    Rect NaturalRect() const { return {-_Pivot * _Size, (Vec2(1, 1) - _Pivot) * _Size}; }
};

/// The library of every picture, by "Folder/name". A bare name means "UI/name".
class Pictures {
public:
    /// Adds the pictures of a pack file, replacing in place those of the same name. Throws if it cannot be read.
    static void Mount(const std::filesystem::path& packFile);
    /// Mounts every pack in a folder, such as "builtin/textures".
    static void MountAll(const std::filesystem::path& folder);

    /// Null if there is no such picture.
    static const Picture* Find(std::string_view name);
    /// Never null: a missing picture is a logged error, once, and a stand-in that is hard to overlook.
    /// The empty name, and "Empty", "None" and "Transparent" in any folder, draw nothing.
    static const Picture* Get(std::string_view name);
    /// Plain white, to be tinted. Its name is "White".
    static const Picture* White();
};

} // namespace wl
