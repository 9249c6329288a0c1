#include "engine/render/Picture.h"

#include "base/Log.h"
#include "engine/render/PicturePack.h"

#include <map>

namespace wl {
namespace {

constexpr Vec2 BuiltInSize{64, 64};

struct Library {
    std::map<std::string, Picture, std::less<>> _Pictures;
    int _LastSerial = 0;
    Picture _Nothing{._Name = "Empty", ._Kind = Picture::Kind::Nothing};
    Picture _White{._Name = "White", ._Kind = Picture::Kind::White, ._Size = BuiltInSize, ._Opaque = {{0, 0}, {1, 1}}};

    const Picture* Store(Picture picture)
    {
        picture._Serial = ++_LastSerial;
        Picture& place = _Pictures[picture._Name];
        place = std::move(picture);
        return &place;
    }

    /// Also finds the stand-in of a picture that was missed before.
    const Picture* Look(std::string_view name) const
    {
        // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so `bare` is the whole name;
        // "UI/None" gives "None".
        const std::size_t slash = name.rfind('/');
        const std::string_view bare = name.substr(slash + 1);
        if (bare.empty() || bare == "Empty" || bare == "None" || bare == "Transparent")
            return &_Nothing;
        const auto found = slash == std::string_view::npos ? _Pictures.find(FullName(name)) : _Pictures.find(name);
        if (found != _Pictures.end())
            return &found->second;
        // Reached only if "UI/White" is not stored, so a pack can replace the white that Get
        // finds, but not the one that White() returns.
        return name == _White._Name ? &_White : nullptr;
    }

    static std::string FullName(std::string_view name)
    {
        return (name.find('/') == std::string_view::npos ? "UI/" : "") + std::string(name);
    }
};

Library& TheLibrary()
{
    static Library library;
    return library;
}

} // namespace

void Pictures::Mount(const std::filesystem::path& packFile)
{
    const auto pack = std::make_shared<PicturePack>(packFile);
    // The whole index is parsed before the first Store, so a malformed one throws with the library
    // unchanged. Each picture shares the pack and so keeps its archive open.
    for (Picture& picture : pack->ReadIndex()) {
        picture._Pack = pack;
        TheLibrary().Store(std::move(picture));
    }
}

void Pictures::MountAll(const std::filesystem::path& folder)
{
    if (!std::filesystem::is_directory(folder))
        return;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".pack")
            Mount(entry.path());
    }
}

const Picture* Pictures::Find(std::string_view name)
{
    const Picture* picture = TheLibrary().Look(name);
    return picture && picture->_Kind != Picture::Kind::StandIn ? picture : nullptr;
}

const Picture* Pictures::Get(std::string_view name)
{
    if (const Picture* picture = TheLibrary().Look(name))
        return picture;
    const std::string fullName = Library::FullName(name);
    Log::Error("there is no picture \"{}\"", fullName);
    return TheLibrary().Store({._Name = fullName, ._Kind = Picture::Kind::StandIn, ._Size = BuiltInSize});
}

const Picture* Pictures::White()
{
    return &TheLibrary()._White;
}

} // namespace wl
