/// What OrvekMgr's three sources (account, store, services) share. Not for use by anything else.
#pragma once

#include "base/Ref.h"
#include "sdk/PublisherSdk.h"

#include <map>
#include <set>

namespace wl {

struct OrvekState {
    static OrvekState& Get();
    /// Throws when none is in use.
    static PublisherSdk& Sdk();

    /// Sets the ad kit up and asks for the push consent, once the SDK is set up.
    static void StartServices();

    PublisherSdk* _Sdk = nullptr;

    std::map<std::string, Product> _ProductInfoList;
    /// The proofs of the receipts that are being checked or have been granted since the sign-in.
    std::set<std::string> _KnownReceipts;
    /// A product once for each purchase of it that has been started and whose receipt is not yet checked.
    std::multiset<std::string> _Buying;

    std::unique_ptr<RewardVideo> _RewardVideoAd;
    bool _LoadFlag = false;
    /// From asking for a video until it opens or fails, the busy overlay is ours.
    bool _AwaitingVideo = false;
    Action _Reward;

    PushConsent _Consent;
    Action _PromotionEnd;
};

} // namespace wl
