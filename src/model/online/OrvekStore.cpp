/// OrvekMgr's purchases. A receipt is granted once the server has accepted it, and finished once the grant is stored:
/// whatever fails before that, the `GrantJournal` or else the next restore brings it back.
#include "base/Log.h"
#include "model/core/Notice.h"
#include "model/core/Player.h"
#include "model/core/SystemMgr.h"
#include "model/online/AttributionMgr.h"
#include "model/online/GrantJournal.h"
#include "model/online/NetworkMgr.h"
#include "model/online/OrvekMgr.h"
#include "model/online/OrvekState.h"
#include "model/shop/FirstPurchase.h"
#include "model/shop/Store.h"

namespace wl {

namespace {

enum class Origin { Bought, Restored };

const Product& GetProduct(const std::string& productID)
{
    const auto& products = OrvekState::Get()._ProductInfoList;
    const auto found = products.find(productID);
    if (found == products.end())
        throw Error("the store has no product {}", productID);
    return found->second;
}

void PurchaseEnd(const Receipt& receipt, Origin origin)
{
    const bool isFirst = Player::GetFirstPurchase() == FirstPurchase::Locked;
    if (origin == Origin::Bought) {
        AttributionMgr::Event(AttributionToken::Purchase);
        if (isFirst)
            AttributionMgr::Event(AttributionToken::FirstPurchase);
    }
    if (isFirst)
        Player::SetFirstPurchase(FirstPurchase::Waiting, true);

    if (origin == Origin::Bought)
        Store::Complete(receipt._ProductID);
    else
        Store::Give(receipt._ProductID);
    GrantJournal::Add(receipt);
    if (origin == Origin::Bought)
        OrvekMgr::_OnPurchased.Emit(receipt._ProductID);
}

/// One purchase of the product is no longer under way.
void EndBuying(const std::string& productID)
{
    auto& buying = OrvekState::Get()._Buying;
    if (const auto found = buying.find(productID); found != buying.end())
        buying.erase(found);
}

/// `checked` runs once the receipt has been granted or refused, or at once when it is not sent.
void Verify(const Receipt& receipt, Origin origin, Action checked = {})
{
    OrvekState& state = OrvekState::Get();
    if (!state._ProductInfoList.contains(receipt._ProductID)) {
        Log::Warn("A receipt stays open, since {} is not on sale", receipt._ProductID);
        return checked ? checked() : void();
    }
    if (!state._KnownReceipts.insert(receipt._BypassInfo).second)
        return checked ? checked() : void();

    NetworkMgr::Receipt(receipt._ProductID, receipt._BypassInfo,
                        [receipt, origin, checked](const std::string& accepted) {
                            if (checked)
                                checked();
                            if (accepted == receipt._ProductID)
                                PurchaseEnd(receipt, origin);
                            else
                                OrvekState::Get()._KnownReceipts.erase(receipt._BypassInfo);
                        });
}

} // namespace

void OrvekMgr::LoadProductInfo(Action loadProductInfoEnd)
{
    OrvekState::Get()._ProductInfoList.clear();
    OrvekState::Sdk().GetProducts([loadProductInfoEnd](const SdkResult& result, const std::vector<Product>& products) {
        if (!result.IsSuccess())
            return Notice::OneButton(SystemMgr::Restart, "Guidance", "NetworkError", "OK");
        for (const Product& product : products)
            OrvekState::Get()._ProductInfoList.emplace(product._ID, product);
        loadProductInfoEnd();
    });
}

int OrvekMgr::GetProductPrice(const std::string& productID)
{
    return static_cast<int>(GetProduct(productID)._Price);
}

std::string OrvekMgr::GetProductTitle(const std::string& productID)
{
    return GetProduct(productID)._Title;
}

std::string OrvekMgr::GetProductDisplayPrice(const std::string& productID)
{
    return GetProduct(productID)._DisplayPrice;
}

void OrvekMgr::Purchase(const std::string& productID)
{
    // Until its receipt is checked a purchase is not yet counted against the product's limit; the store counts it
    // as under way, so that a second one cannot pass the same limit meanwhile.
    OrvekState::Get()._Buying.insert(productID);
    OrvekState::Sdk().Purchase(productID, [productID](const SdkResult& result, const Receipt& receipt) {
        if (result.IsSuccess())
            Verify(receipt, Origin::Bought, [productID] { EndBuying(productID); });
        else
            EndBuying(productID);
    });
}

int OrvekMgr::CountBuying(const std::string& productID)
{
    return static_cast<int>(OrvekState::Get()._Buying.count(productID));
}

void OrvekMgr::Restore()
{
    OrvekState::Sdk().Restore([](const SdkResult& result, const std::vector<Receipt>& receipts) {
        if (result.IsSuccess())
            for (const Receipt& receipt : receipts)
                Verify(receipt, Origin::Restored);
        _OnRestored.Emit();
    });
}

} // namespace wl
