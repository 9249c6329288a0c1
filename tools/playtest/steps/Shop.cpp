/// The steps that reach what no button of the shop does.
#include "model/online/NetworkMgr.h"
#include "model/shop/Store.h"
#include "playtest/Tour.h"
#include "scenes/shop/store/ShopMgr.h"

namespace wl::playtest {
namespace {

const Step catalogue("catalogue", [](Session&, Words&) { ShopMgr::Instance().Show(); });

/// Shows the server a receipt that no store has written, and grants whatever the server accepts.
const Step forge("forge", [](Session&, Words& words) {
    NetworkMgr::Receipt(Store::MakeProductID(words.Text()), "forged", [](const std::string& accepted) {
        if (!accepted.empty())
            Store::Give(accepted);
    });
});

} // namespace
} // namespace wl::playtest
