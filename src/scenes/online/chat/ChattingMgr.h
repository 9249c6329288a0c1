/// The chat: the talk of the player's channel and the board of other players' luck, newest first. It keeps both for
/// the whole run, open or not, and hands the newest of each to the bottom bar.
#pragma once

#include "model/online/ChatGate.h"
#include "model/online/WebSocketMgr.h"
#include "scenes/core/Screen.h"

#include <deque>

namespace wl {

class ChattingMgr : public Popup<ChattingMgr> {
public:
    /// The player's rank goes out with every line.
    void Show(int rank);
    /// For a bottom bar that is filling itself.
    void Set_FirstChat() const;
    const ChatLine& GetTalk(int num) const { return _TalkList.at(num); }
    const BoardNotice& GetBoard(int num) const { return _BoardList.at(num); }

private:
    void Bind(Layout& layout) override;
    void Awake() override;
    void Update() override;
    void SetScreen();
    void FillTalk();
    void FillBoard();
    void HandOverTalk() const;
    void HandOverBoard() const;
    void SetTalk(const ChatLine& line);
    void SetBoard(const BoardNotice& notice);
    void Clear();
    void Change_Channer(int channel);
    void Click_Send();
    void Click_Block();

    Ref<TextInput> _Input;
    Ref<DropDown> _PopupList;
    Ref<DynamicScroll> _Talk, _Board;
    std::deque<ChatLine> _TalkList;
    std::deque<BoardNotice> _BoardList;
    ChatGate _Gate;
    int _Rank = 0;
    bool _RefreshChat = false;
    bool _RefreshBoard = false;
};

/// A line of talk: the player's own on the right, another's on the left. A tap offers to block its sender.
class ChattingItem : public DynamicScrollItem {
public:
    void SetScreen() override;

private:
    struct Side {
        Ref<Node> Group;
        Ref<Label> Heading, Line;
    };

    void Bind(Layout& layout) override;
    bool IsOwn() const;
    void OnClick();

    Side _Own, _Other;
    Ref<Sprite> _Profile;
    ChatLine _Line{};
};

class BoardItem : public DynamicScrollItem {
public:
    void SetScreen() override;

private:
    void Bind(Layout& layout) override;

    Ref<Label> _Label;
};

} // namespace wl
