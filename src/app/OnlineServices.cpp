/*
 * Connects the game's static managers to a publisher, an attribution object and a server address.
 * Construction takes the folder's lock, Awake builds the publisher and registers both objects,
 * Update steps them each frame, and OnDestroy withdraws them. The managers hold plain pointers to
 * members of this component, so registration must not outlast it.
 */
#include "app/OnlineServices.h"

#include "backend/Site.h"
#include "base/Files.h"
#include "engine/time/Time.h"
#include "model/online/AttributionMgr.h"
#include "model/online/ConfigMgr.h"
#include "model/online/OrvekMgr.h"
#include "model/online/WebSocketMgr.h"
#include "model/shop/Store.h"
#include "sdk/local/LocalPublisher.h"
#include "sdk/local/SdkOverlay.h"

namespace wl {

namespace {

constexpr int CentsPerDollar = 100;

/// The stand-in store sells what the game's own table prices in money.
std::vector<Product> ListProducts()
{
    std::vector<Product> products;
    for (const std::string& productID : Store::GetAll()) {
        if (Store::GetCostType(productID) != DataType::InApp)
            continue;
        // A price of 1205 cents becomes 12.05 as a number and "$12.05" as text: 1205 / 100 is 12,
        // and the remainder 5 is padded to "05".
        const int cents = Store::GetCostValue(productID);
        const double price = static_cast<double>(cents) / CentsPerDollar;
        // The store writes its own prices, with a point whatever language the game shows.
        products.push_back({productID, price, Store::GetName(productID),
                            Format("${0}.{1:00}", cents / CentsPerDollar, cents % CentsPerDollar),
                            Store::GetTexture(productID)});
    }
    return products;
}

} // namespace

OnlineServices::OnlineServices(const std::filesystem::path& dataFolder, std::string serverUrl)
    : _DataFolder(dataFolder), _ServerUrl(std::move(serverUrl)),
      _Lock(std::make_unique<FileLock>(dataFolder, "game.lock"))
{
    // Drops every trailing slash, so that paths can be appended as they are. For an empty address
    // the search gives npos, and npos + 1 wraps to 0, which erases nothing.
    _ServerUrl.erase(_ServerUrl.find_last_not_of('/') + 1);
}

// Defined here because the header only declares FileLock and LocalPublisher, and unique_ptr needs
// the whole types to delete them.
OnlineServices::~OnlineServices() = default;

void OnlineServices::Awake()
{
    SdkOverlay& screens = GetNode().AddChild("SdkOverlay").Add<SdkOverlay>();
    _Publisher = std::make_unique<LocalPublisher>(_ServerUrl, _DataFolder, Time::WallClock(), screens, ListProducts);
    ConfigMgr::SetServerInfoAddress(_ServerUrl + std::string(backend::Site::ServerInfoPath));
    OrvekMgr::UseSdk(_Publisher.get());
    AttributionMgr::UseSdk(&_Attribution);
}

void OnlineServices::Update()
{
    _Publisher->Update();
    OrvekMgr::Update();
    WebSocketMgr::Update(Time::UnscaledDelta());
}

void OnlineServices::OnDestroy()
{
    // The chat is closed and the pointers are cleared while the publisher and the attribution
    // object still exist.
    WebSocketMgr::DisConnect();
    AttributionMgr::UseSdk(nullptr);
    OrvekMgr::UseSdk(nullptr);
}

} // namespace wl
