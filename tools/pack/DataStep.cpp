/*
 * Packs the configuration, texts and tables of a content folder into a builtin part and a served
 * part. PackData reads the keys and the configuration first, because later steps encrypt with
 * those keys and merge texts for the configured languages. Served files go through ServedFiles,
 * which notes each one as it is added and writes the list at the end.
 */
#include "base/Crypto.h"
#include "base/Json.h"
#include "pack/Files.h"
#include "pack/Job.h"
#include "pack/Steps.h"
#include "pack/TableGenerator.h"
#include "pack/TextMerger.h"

namespace wl::pack {
namespace {

Json ReadJson(const fs::path& file)
{
    std::optional<Json> json = Json::TryParse(ReadFile(file));
    if (!json)
        throw ContentError(file, 1, "this is not JSON");
    return *std::move(json);
}

std::vector<std::string> LanguagesOf(const Json& config)
{
    std::vector<std::string> languages;
    for (const Json& language : config["Language"])
        languages.push_back(language.AsString());
    return languages;
}

/// The folder that the data server serves, with the list of its files.
class ServedFiles {
public:
    explicit ServedFiles(fs::path folder) : _Folder(std::move(folder)) {}

    void Add(const std::string& name, const std::string& bytes)
    {
        Write(name, bytes);
        // The hash is taken from the bytes as written, so for a table it covers the encrypted
        // form.
        _List.Add(Json::Object({{"File", name}, {"MD5", Md5Text(bytes)}}));
    }

    // Call this after the last Add, or later files would be missing from the written list. CSVList
    // goes through Write and not Add, so the clean-up keeps it but it does not list itself.
    void Finish(const std::string& key)
    {
        Write("CSVList", CryptUtil::AESEncryptString(_List.Dump(), key));
        // Removes what an earlier run left behind, such as the file of a table that has since been
        // dropped.
        RemoveAllBut(_Folder, _Written);
    }

private:
    void Write(const std::string& name, const std::string& bytes)
    {
        WriteIfChanged(_Folder / name, bytes);
        _Written.insert(_Folder / name);
    }

    fs::path _Folder;
    Json _List = Json::Array();
    std::set<fs::path> _Written;
};

} // namespace

void PackData(Job& job)
{
    const Json keys = ReadJson(job.Content() / "config/Keys.json");
    const Json config = ReadJson(job.Content() / "config/Config.json");
    WriteIfChanged(job.Builtin() / "Keys.json", keys.Dump());
    WriteIfChanged(job.Builtin() / "Config", CryptUtil::AESEncryptString(config.Dump(), keys["Config"].AsString()));

    const fs::path builtinTexts = job.Content() / "text/builtin";
    TextMerger merger(LanguagesOf(config));
    WriteIfChanged(job.Builtin() / "CSV/SystemMsg", merger.Merge(job, ListFiles(builtinTexts, ".csv")));
    for (const fs::path& filter : ListFiles(builtinTexts, ".txt"))
        WriteIfChanged(job.Builtin() / "CSV" / filter.stem(), ReadFile(filter));

    std::vector<fs::path> texts = ListFiles(job.Content() / "text", ".csv");
    // ListFiles goes into subfolders, so the builtin texts are found too and must be taken out, or
    // they would be served as well.
    std::erase_if(texts, [&](const fs::path& file) { return file.parent_path() == builtinTexts; });

    const std::string dataKey = keys["Data"].AsString();
    ServedFiles served(job.Served() / "csv");
    served.Add("String", merger.Merge(job, texts));
    for (const GeneratedTable& table : GenerateTables(job.Content() / "tables"))
        served.Add(table._Name, CryptUtil::AESEncryptString(table.Text(), dataKey));
    served.Finish(dataKey);
}

} // namespace wl::pack
