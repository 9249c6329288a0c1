/// OrvekMgr's set-up, sign-in and account links.
#include "model/online/OrvekMgr.h"

#include "base/Log.h"
#include "engine/Application.h"
#include "model/core/Notice.h"
#include "model/core/PrefsMgr.h"
#include "model/core/SystemMgr.h"
#include "model/online/ConfigMgr.h"
#include "model/online/NetworkMgr.h"
#include "model/online/OrvekState.h"

namespace wl {

namespace {

constexpr const char* LoginType = "ORVEK";
// The index is the game's language number, as SetGameLanguage uses it, so the order must not
// change: 0 is "ko", 3 is "zh-hans".
constexpr std::array LanguageCodes = {"ko", "en", "ja", "zh-hans", "zh-hant", "id"};

// Quitting is handed over as the button's action, so the player can read the SDK's message first.
void QuitWithError(const std::string& title, const SdkResult& result)
{
    Notice::OneButton(SystemMgr::Quit, title, result._Message, "end");
}

/// The person backed out, or the provider let them down: there is nothing to explain.
bool WasAbandoned(SdkCode code)
{
    using enum SdkCode;
    return code == DialogCancelled || code == AppleCancelled || code == GoogleCancelled || code == GoogleFailed ||
           code == FacebookCancelled || code == FacebookError;
}

// The last link of the chain that Init begins: SetUp, SetUpAnswered, ConnectStore, and the title
// scene from here. A failure at either answer ends in a dialog that quits.
void StoreConnected(const SdkResult& result)
{
    if (!result.IsSuccess())
        return QuitWithError("Guidance", result);
    Notice::ShowWaiting(true);
    SystemMgr::MoveScene(SceneName::Title);
}

void SetUpAnswered(const SdkResult& result)
{
    if (!result.IsSuccess())
        return QuitWithError("Guidance", result);
    // Ads and push consent need an SDK that is set up, so they start here and not in Init. The
    // store does not wait for the consent's answer.
    OrvekState::StartServices();
    OrvekState::Sdk().ConnectStore(StoreConnected);
}

void Maintenance(const SdkResult& result, const std::vector<std::string>& addresses)
{
    // Codes not listed, an ordinary success among them, leave the game running.
    switch (result._Code) {
    case SdkCode::MaintenanceOpenUrlThenExit:
        if (!addresses.empty())
            Application::OpenURL(addresses.front());
        // Opening the page does not replace the quit; without an address the game just quits.
        [[fallthrough]];
    case SdkCode::MaintenanceDefaultThenExit:
    case SdkCode::MaintenanceExit:
    case SdkCode::MaintenanceTimedOut: SystemMgr::Quit(); break;
    default: break;
    }
}

void SignedIn()
{
    // The sign-in drops whatever was queued, so a receipt that was under way has to be free to come back, and its
    // purchase no longer holds the product's limit.
    OrvekState::Get()._KnownReceipts.clear();
    OrvekState::Get()._Buying.clear();
    // Type and id are stored before the signal, because its listener goes on with the login and
    // relies on them.
    PrefsMgr::SetLoginType(LoginType);
    PrefsMgr::SetLoginID(std::to_string(OrvekState::Sdk().GetPlayer()._ID));
    OrvekMgr::_OnLoginSuccess.Emit();
}

// Serves sign-in and account linking alike. A switch to another player restarts the game, after
// Drain has given queued writes their chance. A resolved conflict completes the sign-in only in
// the title scene; elsewhere the player is already in the game and nothing more happens.
void ConflictAnswered(const SdkResult& result)
{
    if (result._Code == SdkCode::SwitchedPlayer)
        NetworkMgr::Drain(SystemMgr::Restart);
    else if (result._Code != SdkCode::ConflictResolved)
        QuitWithError(result.CodeName(), result);
    else if (SystemMgr::GetScene() == SceneName::Title)
        SignedIn();
}

// Hands itself to ShowSignIn, so whoever backs out of the sign-in screen gets it again, until a
// sign-in succeeds, a conflict shows up or another error quits the game. Being signed in already
// counts as success.
void SignInAnswered(const SdkResult& result)
{
    if (result.IsSuccess() || result._Code == SdkCode::AlreadySignedIn)
        SignedIn();
    else if (result._Code == SdkCode::BoundToAnotherPlayer)
        OrvekState::Sdk().ShowConflict(ConflictAnswered);
    else if (result._Code == SdkCode::ImplicitSignInFailed || WasAbandoned(result._Code))
        OrvekState::Sdk().ShowSignIn(SignInAnswered);
    else
        QuitWithError(result.CodeName(), result);
}

void SignOutAnswered(const SdkResult& result)
{
    // After a failed sign-out the stored account stays and the game goes on.
    if (!result.IsSuccess())
        return;
    // Cleared before Drain, so that the restarted game finds no account to go on with.
    PrefsMgr::SetCountry(PrefsMgr::None);
    PrefsMgr::SetLoginType(PrefsMgr::None);
    PrefsMgr::SetLoginID(PrefsMgr::None);
    NetworkMgr::Drain(SystemMgr::Restart);
}

// Answers both Link and Unlink. Backing out is passed over in silence; an error that is neither
// that nor a conflict quits the game.
void LinkAnswered(const SdkResult& result)
{
    if (result.IsSuccess())
        OrvekMgr::_OnLinkChanged.Emit();
    else if (result._Code == SdkCode::BoundToAnotherPlayer)
        OrvekState::Sdk().ShowConflict(ConflictAnswered);
    else if (!WasAbandoned(result._Code))
        QuitWithError(result.CodeName(), result);
}

} // namespace

// The one instance, built on the first call and shared by the account, store and service code.
OrvekState& OrvekState::Get()
{
    static OrvekState state;
    return state;
}

PublisherSdk& OrvekState::Sdk()
{
    // Code that must also work without an SDK tests _Sdk itself instead of calling this.
    if (!Get()._Sdk)
        throw Error("no publisher SDK is in use");
    return *Get()._Sdk;
}

void OrvekMgr::UseSdk(PublisherSdk* sdk)
{
    // The state is replaced first and the pointer set afterwards; the other way round the reset
    // would wipe the new pointer. The SDK is not owned here, so it must outlive its use.
    OrvekState::Get() = OrvekState();
    OrvekState::Get()._Sdk = sdk;
}

void OrvekMgr::Init()
{
    OrvekState::Sdk().SetUp(ConfigMgr::GetOrvecCertKey(), SetUpAnswered);
}

void OrvekMgr::SetGameLanguage(int language)
{
    // A number outside 0 to 5 is ignored, and the SDK keeps its language.
    if (language >= 0 && language < std::ssize(LanguageCodes))
        OrvekState::Sdk().SetGameLanguage(LanguageCodes[static_cast<std::size_t>(language)]);
}

void OrvekMgr::SetServerID()
{
    // Built from the country stored at this moment, so a later change of country needs another
    // call.
    OrvekState::Sdk().SetServerID(ConfigMgr::GetType(true) + "_" + PrefsMgr::GetCountry());
}

void OrvekMgr::CheckPopup()
{
    OrvekState::Sdk().CheckMaintenance(Maintenance);
}

void OrvekMgr::LoginHelper()
{
    OrvekState::Sdk().SignIn(SignInAnswered);
}

void OrvekMgr::Logout()
{
    OrvekState::Sdk().SignOut(SignOutAnswered);
}

std::string OrvekMgr::GetAuthorization()
{
    return OrvekState::Sdk().GetPlayer()._Token;
}

std::string OrvekMgr::GetDID()
{
    return OrvekState::Sdk().GetPlayer()._DeviceID;
}

bool OrvekMgr::CheckProviderType(ProviderType type)
{
    const std::set<ProviderType> linked = OrvekState::Sdk().GetPlayer()._Providers;
    // Guest is not a provider of its own: it holds exactly while the set of linked providers is
    // empty.
    return type == ProviderType::Guest ? linked.empty() : linked.contains(type);
}

void OrvekMgr::Connect(ProviderType provider)
{
    if (CheckProviderType(provider))
        OrvekState::Sdk().Unlink(provider, LinkAnswered);
    else
        OrvekState::Sdk().Link(provider, LinkAnswered);
}

} // namespace wl
