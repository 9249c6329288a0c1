/// LocalPublisher's store. The backend issues and keeps its receipts, so that it can check the ones it is shown.
#include "sdk/local/LocalPublisher.h"

#include <algorithm>

namespace wl {

namespace {

Receipt ToReceipt(const Json& receipt)
{
    return {receipt["ProductID"].AsString(), receipt["BypassInfo"].AsString()};
}

} // namespace

void LocalPublisher::ConnectStore(Answer<> answer)
{
    // Reply makes the action and the second pair of parentheses runs it, whereas Purchase below
    // keeps one unrun for its sheet.
    Reply(answer, SdkCode::Success)();
}

void LocalPublisher::GetProducts(Answer<std::vector<Product>> answer)
{
    Reply(answer, SdkCode::Success, _Catalogue())();
}

// A product that is not in the catalogue is refused with an empty receipt before a sheet is shown.
// Nothing reaches the backend until Buy is chosen.
void LocalPublisher::Purchase(const std::string& productID, Answer<Receipt> answer)
{
    // The iterator found below points into this vector, which ends with the call. The buy action
    // runs later, so it captures a copy of productID and not the product.
    const std::vector<Product> products = _Catalogue();
    const auto product = std::ranges::find(products, productID, &Product::_ID);
    if (product == products.end())
        return Reply(answer, SdkCode::Refused, Receipt())();

    // Shared by the Cancel button and the back key, so that both give the same answer.
    const Action cancel = Reply(answer, SdkCode::PurchaseCancelled, Receipt());
    const Action buy = [=, this] {
        Post("purchase", Json::Object({{"ProductID", productID}}),
             [answer](const SdkResult& result, const Json& receipt) { answer(result, ToReceipt(receipt)); });
    };
    _Screens.Show({._Title = "Sdk_Store_Title",
                   ._Body = "Sdk_Store_Body",
                   ._BodyArguments = {product->_Title, product->_DisplayPrice},
                   ._Picture = product->_Picture,
                   ._Note = "Sdk_Store_Note",
                   ._Choices = {{"Buy", buy}, {"Cancel", cancel}},
                   ._OnBack = cancel,
                   ._PausesGame = true});
}

void LocalPublisher::Restore(Answer<std::vector<Receipt>> answer)
{
    // Receipts noted as finishing are finished again and left out of the answer: of three listed
    // with one noted, the caller gets two.
    Post("receipts", Json::Object(), [this, answer](const SdkResult& result, const Json& data) {
        std::vector<Receipt> unfinished;
        for (const Json& listed : data["Receipts"]) {
            const Receipt receipt = ToReceipt(listed);
            if (_Device.IsFinishing(receipt._BypassInfo))
                FinishTransaction(receipt);
            else
                unfinished.push_back(receipt);
        }
        answer(result, unfinished);
    });
}

void LocalPublisher::FinishTransaction(const Receipt& receipt)
{
    // Noted first: should the request be lost, the next restore finishes the receipt instead of paying it out again.
    const std::string proof = receipt._BypassInfo;
    _Device.SetFinishing(proof, true);
    // The note goes only on success. After a refusal or a lost connection it stays, and Restore
    // sends the request again. The callback holds its own copy of the proof, as the caller's
    // receipt may be gone by then.
    Post("finish", Json::Object({{"BypassInfo", proof}}), [this, proof](const SdkResult& result, const Json&) {
        if (result.IsSuccess())
            _Device.SetFinishing(proof, false);
    });
}

} // namespace wl
