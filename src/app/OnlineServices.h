/// Points the game at a backend and hands it the stand-ins for the two SDKs. It lives on the persistent root, and
/// gives them and the chat their frame step.
#pragma once

#include "engine/scene/Component.h"
#include "sdk/local/LocalAttribution.h"

#include <filesystem>

namespace wl {

class FileLock;
class LocalPublisher;

class OnlineServices : public Component {
public:
    /// Uses the backend at that address, "http://HOST:PORT". Throws when another game is using the data folder.
    OnlineServices(const std::filesystem::path& dataFolder, std::string serverUrl);
    ~OnlineServices() override;

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    std::filesystem::path _DataFolder;
    std::string _ServerUrl;
    std::unique_ptr<FileLock> _Lock;
    std::unique_ptr<LocalPublisher> _Publisher;
    LocalAttribution _Attribution;
};

} // namespace wl
