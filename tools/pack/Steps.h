/// The steps of a run, each from one folder of the content to the output.
#pragma once

namespace wl::pack {

class Job;

/// art/<Folder>/*.svg -> builtin/textures/<Folder>.pack
void PackArt(Job& job);
/// The art folders that bundles.txt lists -> served/bundles/<platform>/
void PackBundles(Job& job);
/// sound/ -> builtin/sounds
void PackSounds(Job& job);
/// layouts/ -> the same under builtin/
void PackLayouts(Job& job);
/// rigs/, effects/ and clips/, checked -> the same under builtin/
void PackRigs(Job& job);
/// config/, text/ and tables/ -> builtin/{Config,Keys.json,CSV/} and served/csv/
void PackData(Job& job);

} // namespace wl::pack
