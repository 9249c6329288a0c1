#pragma once

#include "base/Signal.h"
#include "engine/time/Routine.h"

#include <string>
#include <string_view>

namespace wl {

/// Keeps the data folder's copies of the server's bundles current, and opens them when a picture is asked for.
class AssetBundles {
public:
    /// A step of the title's chain: compares each listed bundle with its copy, asks the player before it downloads
    /// those that differ, and calls `loadEnd`. A transport error, or a download that is not what the list promised,
    /// restarts the game instead.
    static Routine CheckAssetBundle(Action loadEnd);

    /// Whether the local copy exists and has exactly that digest.
    static bool CheckMD5(const std::string& path, const std::string& file, std::string_view md5);

    /// If that picture is served from a bundle, makes sure that the bundle's pictures are the ones in the library.
    /// Where a bundle cannot be opened, the built-in pictures serve.
    static void Open(std::string_view folder, std::string_view name);

    /// For the title: the key of its status text, and its progress bar (0 of 0 resets it).
    static inline Signal<const std::string&> _OnStatus;
    static inline Signal<int, int> _OnProgress;
};

} // namespace wl
