/// LocalPublisher's sign-in, links and conflict screen.
#include "sdk/local/LocalPublisher.h"

namespace wl {

namespace {

/// Names the provider's button on the sign-in sheet, and is shown as it stands in other texts.
const char* NameOf(ProviderType provider)
{
    switch (provider) {
    case ProviderType::Facebook: return "Facebook";
    case ProviderType::Google: return "Google";
    case ProviderType::GameCenter: return "Game Center";
    case ProviderType::Apple: return "Apple";
    case ProviderType::Guest: break;
    }
    // Guest ends here, and so does any number cast to the type that has no case above.
    return "Guest";
}

std::string SaveName(const Json& player)
{
    const std::string name = player["Name"].AsString();
    // A player 42 without a name is shown as "#42".
    return name.empty() ? "#" + player["PlayerID"].AsString() : name;
}

} // namespace

void LocalPublisher::PostCredential(std::string_view request, ProviderType provider, Answer<Json> answer)
{
    // GetSecret draws a secret on first use, and Flush then tells whether it reached the disk. If
    // not, no request is sent, and the caller still gets its answer through the client's queue.
    const std::string secret = _Device.GetSecret(provider);
    // A save that hangs on a secret which the device could not keep would be lost at the next launch.
    if (_Device.Flush())
        Post(request, Json::Object({{"Provider", ToInt(provider)}, {"Secret", secret}}), std::move(answer));
    else
        _Client.Later([answer] { answer({SdkCode::StorageFailure, "CannotSave"}, {}); });
}

void LocalPublisher::Remember(const SdkResult& result, const Json& record)
{
    // A failed request leaves both the player and the device file as they were.
    if (!result.IsSuccess())
        return;
    if (record.Has("Token"))
        _Device.SetToken(record["Token"].AsString());
    // Built after the token is stored, because it reads the token back from the device. An answer
    // without a token therefore keeps the one already held.
    _Player = {record["PlayerID"].AsLong(), _Device.GetToken(), _Device.GetDeviceID(), {}};
    for (const Json& provider : record["Providers"])
        _Player._Providers.insert(static_cast<ProviderType>(provider.AsInt()));
    // Once a provider is linked, the guest's secret would start a new player.
    std::optional<ProviderType> provider;
    if (_Player._Providers.empty())
        provider = ProviderType::Guest;
    // Takes the first linked provider whose secret is on this device, in the order of the enum's
    // numbers. Links to Google (3) and Apple (9) with only Apple's secret here give Apple. If no
    // secret matches, none is stored and a refused token cannot be renewed by SignIn.
    for (const ProviderType linked : _Player._Providers)
        if (!provider && _Device.HasSecret(linked))
            provider = linked;
    _Device.SetProvider(provider);
}

void LocalPublisher::SignIn(Answer<> answer)
{
    // Without a token there is nobody to resume, so the backend is not asked.
    if (_Device.GetToken().empty())
        return Reply(answer, SdkCode::ImplicitSignInFailed)();
    Post("player", Json::Object(), [this, answer](const SdkResult& result, const Json& record) {
        const std::optional<ProviderType> provider = _Device.GetProvider();
        // A refused token is replaced by signing in with the remembered provider's secret.
        // SignInWith then owns the answer, so this handler must return without giving one.
        if (result._Code == SdkCode::Refused && provider)
            return SignInWith(*provider, SdkCode::Success, answer);
        Remember(result, record);
        // Only a refusal becomes ImplicitSignInFailed. Other failures, such as NetworkFailure,
        // pass through unchanged so that the caller can tell them apart.
        answer(result._Code == SdkCode::Refused ? SdkResult{SdkCode::ImplicitSignInFailed} : result);
    });
}

void LocalPublisher::ShowSignIn(Answer<> answer)
{
    Sheet sheet{
        ._Title = "Sdk_SignIn_Title", ._Body = "Sdk_SignIn_Body", ._OnBack = Reply(answer, SdkCode::DialogCancelled)};
    for (const ProviderType provider : {ProviderType::Guest, ProviderType::Google, ProviderType::Facebook})
        sheet._Choices.push_back({NameOf(provider), [=, this] { SignInWith(provider, SdkCode::Success, answer); }});
    _Screens.Show(std::move(sheet));
}

// `onSuccess` lets ShowConflict report SwitchedPlayer where a plain sign-in reports Success;
// failures keep their own code.
void LocalPublisher::SignInWith(ProviderType provider, SdkCode onSuccess, Answer<> answer)
{
    PostCredential("signIn", provider, [=, this](const SdkResult& result, const Json& record) {
        Remember(result, record);
        answer(result.IsSuccess() ? SdkResult{onSuccess} : result);
    });
}

void LocalPublisher::SignOut(Answer<> answer)
{
    // The device forgets the token whatever the backend says: a lost answer must not leave it half signed in.
    Post("signOut", Json::Object(), [this, answer](const SdkResult&, const Json&) {
        // Cleared in the handler and not before the request, because Post sends the stored token
        // along. The providers' secrets stay on the device.
        _Device.SetToken("");
        _Device.SetProvider(std::nullopt);
        _Player = {};
        answer({});
    });
}

void LocalPublisher::Link(ProviderType provider, Answer<> answer)
{
    // Reply only builds the action. Nothing is answered until the button or the back key runs it,
    // and both share this one.
    const Action cancel = Reply(answer, SdkCode::DialogCancelled);
    _Screens.Show({._Title = "Sdk_Link_Title",
                   ._Body = "Sdk_Link_Body",
                   ._BodyArguments = {NameOf(provider)},
                   ._Choices = {{"Link", [=, this] { SendLink(provider, answer); }}, {"Cancel", cancel}},
                   ._OnBack = cancel});
}

void LocalPublisher::SendLink(ProviderType provider, Answer<> answer)
{
    PostCredential("link", provider, [=, this](const SdkResult& result, const Json& record) {
        Remember(result, record);
        // Overwritten by the answer to every link request, so ShowConflict describes the latest
        // one and has two players to show only after BoundToAnotherPlayer.
        _Conflict = {provider, record["Conflict"]};
        // The presence of "Conflict" in the record decides, whatever code the result carries.
        answer(record.Has("Conflict") ? SdkResult{SdkCode::BoundToAnotherPlayer} : result);
    });
}

void LocalPublisher::Unlink(ProviderType provider, Answer<> answer)
{
    Post("unlink", Json::Object({{"Provider", ToInt(provider)}}),
         [this, answer](const SdkResult& result, const Json& record) {
             // Works out the sign-in provider anew from the remaining links: once the last link is
             // gone, it is Guest again.
             Remember(result, record);
             answer(result);
         });
}

void LocalPublisher::ShowConflict(Answer<> answer)
{
    const Json& current = _Conflict._Players["Current"];
    const Json& other = _Conflict._Players["Other"];
    // Keeping needs no request, as the current player is still signed in. Going back counts as
    // keeping.
    const Action keep = Reply(answer, SdkCode::ConflictResolved);
    // Signs in with the same secret that SendLink offered. The provider is copied now, so a later
    // link answer cannot change what this button does.
    const Action change = [this, answer, provider = _Conflict._Provider] {
        SignInWith(provider, SdkCode::SwitchedPlayer, answer);
    };
    _Screens.Show({._Title = "Sdk_Conflict_Title",
                   ._Body = "Sdk_Conflict_Body",
                   ._BodyArguments = {NameOf(_Conflict._Provider), SaveName(current), current["StageClear"].AsInt(),
                                      SaveName(other), other["StageClear"].AsInt()},
                   ._Choices = {{"Keep", keep}, {"Switch", change}},
                   ._OnBack = keep});
}

} // namespace wl
