/// The title screen, and the chain of steps that leads from it to the stage. Each step is started by the end of the one
/// before, and a restart loads the scene anew, so the chain needs no state of its own.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class TitleMgr : public Popup<TitleMgr> {
public:
    /// The sign-in step, with which the server screen takes the chain up again.
    void Login();

private:
    void Bind(Layout& layout) override;
    void Awake() override;
    void Start() override;

    // The chain, in its order; Login comes after ServerSelect.
    void ServerInfo();
    void AssetBundle();
    void ServerCheck();
    void ProductInfo();
    void ServerSelect();
    void LoginSuccess();
    void Hide();
    void CloseEnd();
    static void MoveScene();

    void SetLoading(std::string_view key);
    void SetProgressBar(int now, int max);
    void Click_Server();

    struct {
        Ref<Label> Progress, Status;
    } _Label;
    struct {
        Ref<Node> Status, Server, ServerMark;
    } _Obj;
    Ref<ProgressBar> _ProgressBar;
    Ref<Sprite> _Logo;
    /// The player has asked for the server screen, which opens once its table has come.
    bool _ChooseServer = false;
};

} // namespace wl
