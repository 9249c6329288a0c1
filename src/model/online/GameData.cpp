/*
 * Brings the game's tables up to date at the start and loads them. LoadCSV fetches the list of
 * files, takes each file from the cache if its MD5 matches the list or downloads and stores it
 * otherwise, and passes the bytes to TryLoadTable before it turns to the next. Files are hashed
 * and cached as they are served; only LoadTable deciphers them. The end callback runs only when
 * every listed file has got through, since each failure leaves the routine early.
 */
#include "model/online/GameData.h"

#include "base/Crypto.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "engine/Application.h"
#include "engine/net/HttpRequest.h"
#include "model/core/Notice.h"
#include "model/core/Player.h"
#include "model/core/SystemMgr.h"
#include "model/online/CSVMgr.h"
#include "model/online/ConfigMgr.h"
#include "model/online/CsvRow.h"

#include <algorithm>

namespace wl {
namespace {

/// Cached files need no waiting: this many are loaded between two drawings of the progress bar, so all of them load in
/// a frame or two.
constexpr int FilesPerFrame = 40;

std::string Decipher(std::string_view text)
{
    return CryptUtil::AESDecryptString(text, ConfigMgr::GetDataKey());
}

HttpRequest Download(const std::string& name)
{
    return HttpRequest::Get(ConfigMgr::GetCSV() + "/" + EscapeUrlSegment(name));
}

// The result refers into the request, so it must not outlive it; LoadCSV copies it into its own
// string.
const std::string& BodyOf(const HttpRequest& request)
{
    if (request.Failed())
        throw Error("{}", request.ErrorText());
    return request.Body();
}

/// An entry of the file list.
class DataFile {
public:
    explicit DataFile(const Json& entry) : _Name(entry["File"].AsString()), _MD5(entry["MD5"].AsString())
    {
        // GetPath appends the name to the cache folder, so a name with folders in it could lead
        // elsewhere; the entry is refused before any path is built.
        if (!IsPlainFileName(_Name))
            throw Error("\"{}\" is no plain file name", _Name);
    }

    const std::string& GetName() const { return _Name; }

    std::optional<std::string> ReadCached() const
    {
        std::optional<std::string> bytes = TryReadFile(GetPath());
        // A missing file and one whose hash differs from the list both give nullopt, which makes
        // LoadCSV download it.
        return bytes && Md5Text(*bytes) == _MD5 ? std::move(bytes) : std::nullopt;
    }

    void Store(const std::string& bytes) const
    {
        // Checked before the write, so a damaged download does not replace the cached copy.
        if (!MatchesMd5(bytes, _MD5))
            throw Error("{} has arrived damaged", _Name);
        WriteFileAtomic(GetPath(), bytes);
    }

private:
    /// A folder of its own keeps a listed name from replacing the settings or the saved games.
    std::filesystem::path GetPath() const { return Application::DataFolder() / "csv" / _Name; }

    std::string _Name;
    std::string _MD5;
};

Json ReadList(const HttpRequest& request)
{
    Json list = Json::Parse(Decipher(BodyOf(request)));
    if (!list.IsArray())
        throw Error("the file list is no list");
    return list;
}

} // namespace

Routine GameData::LoadCSV(Action loadEnd)
{
    try {
        const HttpRequest listRequest = Download("CSVList");
        // The lambda may refer to the request because both live in the routine's frame, which
        // outlasts the wait.
        co_await Until([&] { return listRequest.IsDone(); });
        const Json list = ReadList(listRequest);
        _OnStatus.Emit("Title_msg_1");

        for (int i = 0; i < list.Size(); ++i) {
            _OnProgress.Emit(i, list.Size());
            const DataFile file(list[i]);
            std::optional<std::string> bytes = file.ReadCached();
            if (!bytes) {
                const HttpRequest request = Download(file.GetName());
                co_await Until([&] { return request.IsDone(); });
                bytes = BodyOf(request);
                file.Store(*bytes);
            } else if (i % FilesPerFrame == 0) {
                // Entries 0, 40, 80 and so on give up a frame here if they came from the cache; a
                // downloaded file has already waited for its request.
                co_await NextFrame();
            }
            // TryLoadTable has shown its notice by now, so the routine just ends without calling
            // loadEnd.
            if (!TryLoadTable(file.GetName(), *bytes))
                co_return;
        }
    } catch (const WriteError& error) {
        // A failed write has a handler ahead of the general one, so the player reads a notice
        // first and the restart waits for its button.
        Log::Warn("{}", error.what());
        Notice::OneButton(SystemMgr::Restart, "Guidance", "CannotSave", "OK");
        co_return;
    } catch (const Error& error) {
        Log::Warn("The game data could not be fetched: {}", error.what());
        SystemMgr::Restart();
        co_return;
    }
    _OnStatus.Emit("Title_msg_6");
    _OnProgress.Emit(0, 0);
    loadEnd();
}

bool GameData::TryLoadTable(std::string_view name, std::string_view text)
{
    try {
        LoadTable(name, text);
        return true;
    } catch (const Error& error) {
        // The file is as it was published, so fetching it again at once would only fail again.
        Log::Error("{}", error.what());
        Notice::OneButton(SystemMgr::Restart, "Guidance", "BadAnswer", "OK");
        return false;
    }
}

void GameData::LoadTable(std::string_view name, std::string_view text)
{
    const std::span<const CsvTable> tables = GetTables();
    // "String" is passed on as served, while the tables are deciphered first. The comparison is
    // exact, and an unknown name falls through both branches.
    if (name == "String")
        CSVMgr::LoadString(text);
    else if (const auto table = std::ranges::find(tables, name, &CsvTable::_File); table != tables.end())
        table->Load(Decipher(text));
    Player::ForgetStats(); // They are summed from the tables too.
}

} // namespace wl
