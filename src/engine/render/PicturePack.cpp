/*
 * Reads pictures out of a zip archive that stays open as long as the object lives. ReadIndex turns
 * the "index" entry into descriptions without pixels, and ReadPixels later decodes the entry that
 * bears a picture's name; both fetch their bytes through Read, which throws on a missing or short
 * entry.
 */
#include "engine/render/PicturePack.h"

#include "base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Picture.h"

#include <zip.h>

#include <charconv>
#include <sstream>

namespace wl {
namespace {

// The name ends at the first space, and 17 numbers must follow. `at` rests on the separator before
// each number, and from_chars takes no leading blanks, so a doubled space fails. In a line that
// begins "UI/a 64 32", `at` starts at offset 4, 64 is read from offset 5, and `at` moves on to 7.
// Text after the last number is ignored.
bool ParseLine(std::string_view line, Picture& p)
{
    p._Name = line.substr(0, line.find(' '));
    const char* at = line.data() + p._Name.size();
    const char* const end = line.data() + line.size();
    for (float* field :
         {&p._Size.x, &p._Size.y, &p._Density, &p._Pivot.x, &p._Pivot.y, &p._Slice._Left, &p._Slice._Top,
          &p._Slice._Right, &p._Slice._Bottom, &p._Inked._Min.x, &p._Inked._Min.y, &p._Inked._Max.x, &p._Inked._Max.y,
          &p._Opaque._Min.x, &p._Opaque._Min.y, &p._Opaque._Max.x, &p._Opaque._Max.y}) {
        if (at == end)
            return false;
        const auto [next, error] = std::from_chars(at + 1, end, *field);
        if (error != std::errc())
            return false;
        at = next;
    }
    return true;
}

} // namespace

// `_File` is declared before `_Archive`, so the path is ready when zip_open needs it.
PicturePack::PicturePack(std::filesystem::path file)
    : _File(std::move(file)), _Archive(zip_open(_File.c_str(), ZIP_RDONLY, nullptr), zip_discard)
{
    if (!_Archive)
        throw Error("cannot open the picture pack {}", _File.string());
}

std::vector<Picture> PicturePack::ReadIndex() const
{
    std::vector<Picture> pictures;
    std::istringstream index(Read("index"));
    for (std::string line; std::getline(index, line);) {
        if (!ParseLine(line, pictures.emplace_back()))
            throw Error("the index of {} is malformed at \"{}\"", _File.string(), line);
    }
    return pictures;
}

Image PicturePack::ReadPixels(const Picture& picture) const
{
    return Image::Decode(Read(picture._Name));
}

std::string PicturePack::Read(const std::string& entry) const
{
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen(_Archive.get(), entry.c_str(), 0),
                                                                  zip_fclose);
    zip_stat_t status;
    if (!file || zip_stat(_Archive.get(), entry.c_str(), 0, &status) != 0)
        throw Error("{} has no \"{}\"", _File.string(), entry);
    std::string bytes(status.size, '\0');
    // A failed read gives -1 and a short one too few bytes; ssize is signed, so both compare
    // unequal and throw.
    if (zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes))
        throw Error("cannot read \"{}\" of {}", entry, _File.string());
    return bytes;
}

} // namespace wl
