/*
 * Wires the buttons of the options screen to the settings panels, the platform views and the
 * account actions. The table of providers drives the link buttons: binding collects them in table
 * order, and each redraw walks the same order to show which are linked. A change of links redraws
 * the screen through a signal, so connecting needs no redraw of its own.
 */
#include "scenes/meta/options/OptionMgr.h"

#include "engine/Application.h"
#include "model/core/PrefsMgr.h"
#include "model/meta/Account.h"
#include "model/online/ConfigMgr.h"
#include "model/online/NetworkMgr.h"
#include "model/online/OrvekMgr.h"
#include "scenes/core/Kit.h"
#include "scenes/meta/options/SettingsPanels.h"

namespace wl {

WL_ELEMENT(OptionMgr);

namespace {

struct Provider {
    std::string _Button;
    ProviderType _Type;
};

// The position in this table is also the index into `_Links` and `_LinkStates`.
const Provider Providers[] = {
    {"Apple", ProviderType::Apple}, {"Google", ProviderType::Google}, {"Facebook", ProviderType::Facebook}};

// Gives each panel a plain function to hang on a button; the instance is looked up at the click,
// not while binding.
template <class Panel>
void ShowPanel()
{
    Panel::Instance().Show();
}

void CopyID()
{
    Application::SetClipboard(PrefsMgr::GetLoginID());
    Notice::ToastKey("Copy_msg_1");
}

void AskToLeave()
{
    // The empty first action belongs to "cancel"; leaving the account is passed as the second and
    // runs on "Accept".
    Notice::TwoButton({}, Account::Leave, "Guidance", "AccountLeave_msg_1", "cancel", "Accept", true);
}

} // namespace

void OptionMgr::Bind(Layout& layout)
{
    _Label = {layout["Version"], layout["ID"]};
    _Logout = layout["Logout"];

    layout.OnClick("Sound", WithClick(ShowPanel<SoundMgr>));
    layout.OnClick("Push", WithClick(ShowPanel<PushMgr>));
    layout.OnClick("Language", WithClick(ShowPanel<LanguageMgr>));
    layout.OnClick("Safe", WithClick(ShowPanel<SafeMgr>));
    layout.OnClick("Etc", WithClick(ShowPanel<EtcMgr>));
    layout.OnClick("Coupon", WithClick([] { OrvekMgr::ShowCustomView(ConfigMgr::GetCoupon()); }));
    layout.OnClick("Center", WithClick(OrvekMgr::ShowInquiry));
    layout.OnClick("Info", WithClick(OrvekMgr::ShowTerms));
    layout.OnClick("Copy", WithClick(CopyID));
    layout.OnClick("Logout", WithClick(Account::Logout));
    layout.OnClick("Out", WithClick(AskToLeave));
    for (const Provider& provider : Providers) {
        _Links.push_back(layout[provider._Button]);
        _LinkStates.push_back(layout[provider._Button + "/State"]);
        layout.OnClick(provider._Button, WithClick([type = provider._Type] { OrvekMgr::Connect(type); }));
    }
}

void OptionMgr::Awake()
{
    OrvekMgr::_OnLinkChanged.Connect(*this, &OptionMgr::SetScreen);
    NetworkMgr::_OnOut.Connect(*this, [] { OrvekMgr::Logout(); });
}

void OptionMgr::Show()
{
    SetScreen();
    Open();
}

void OptionMgr::SetScreen()
{
    // With country KR and version 57 the text ends in "_KR 1.0.57".
    _Label.Version->SetText(
        Format("{0}_{1} 1.0.{2}", ConfigMgr::GetType(true), PrefsMgr::GetCountry(), SystemMgr::GetVersion()));
    _Label.ID->SetText(PrefsMgr::GetLoginID());
    // A guest is offered no logout.
    _Logout->SetActive(!OrvekMgr::CheckProviderType(ProviderType::Guest));
    for (size_t i = 0; i < std::size(Providers); ++i) {
        const ProviderType type = Providers[i]._Type;
        const bool linked = OrvekMgr::CheckProviderType(type);
        // The Apple button appears on iOS alone; the other providers are shown on every platform.
        _Links[i]->SetActive(type != ProviderType::Apple || ConfigMgr::GetPlatform() == "iOS");
        SetLook(*_Links[i], linked ? ButtonLook::primary : ButtonLook::violet);
        _LinkStates[i]->SetKey(linked ? "Connect" : "DisConnect");
    }
}

} // namespace wl
