/*
 * Collects talk and board notices from the socket's signals, and draws them in two lists whose row
 * number is the index in a deque, 0 being the newest. SetTalk and SetBoard only store an entry and
 * raise a flag; Update then refills the open lists and hands the newest entry to the bottom bar.
 * The rows fetch their entry back through GetTalk and GetBoard. Lines typed here go out through
 * the gate to the socket, with the rank given to Show.
 */
#include "scenes/online/chat/ChattingMgr.h"

#include "engine/text/Verbatim.h"
#include "engine/ui/DropDown.h"
#include "engine/ui/TextInput.h"
#include "model/core/Player.h"
#include "model/core/PrefsMgr.h"
#include "model/core/Profile.h"
#include "model/online/BoardText.h"
#include "model/online/NetworkMgr.h"
#include "scenes/core/Kit.h"
#include "scenes/online/chat/BlockMgr.h"
#include "scenes/stage/bars/BottomMgr.h"

namespace wl {

WL_ELEMENT(ChattingMgr);
WL_ELEMENT(ChattingItem);
WL_ELEMENT(BoardItem);

namespace {

constexpr int Channels = 3;
/// The game is left running for days: each list forgets its oldest entry beyond this.
constexpr size_t MaxEntries = 200;

// With 200 entries held, a new one makes 201 and the one at the back, the oldest, is dropped.
template <class Entry>
void AddNewest(std::deque<Entry>& list, const Entry& entry)
{
    list.push_front(entry);
    if (list.size() > MaxEntries)
        list.pop_back();
}

std::string_view GetRankColor(int rank)
{
    // The limits must rise, as the first one above the rank wins, and each is exclusive: rank 9 is
    // red, 10 already takes the second colour, and 1000 falls through to the last.
    constexpr std::pair<int, std::string_view> Below[] = {{10, "[FF0000]"}, {100, "[FFA500]"}, {1000, "[FFFF00]"}};
    for (const auto& [limit, color] : Below)
        if (rank < limit)
            return color;
    return "[00FF00]";
}

} // namespace

void ChattingMgr::Bind(Layout& layout)
{
    _Input = layout["Input"];
    _PopupList = layout["Channel"];
    _Talk = layout["Talk"];
    _Board = layout["Board"];
    // Submitting from the keyboard takes the focus back, so that the next line can be typed at
    // once; the Send button does not.
    _Input->_OnSubmit = [this] {
        Click_Send();
        _Input->Focus();
    };
    _PopupList->_OnChange = [this](int channel) { Change_Channer(channel); };
    layout.OnClick("Send", &ChattingMgr::Click_Send);
    layout.OnClick("Block", &ChattingMgr::Click_Block);
}

void ChattingMgr::Awake()
{
    NetworkMgr::_OnChatRank.Connect(*this, &ChattingMgr::Show);
    WebSocketMgr::_OnTalk.Connect(*this, &ChattingMgr::SetTalk);
    WebSocketMgr::_OnBoard.Connect(*this, &ChattingMgr::SetBoard);
    WebSocketMgr::_OnChannelChanged.Connect(*this, &ChattingMgr::Clear);
}

void ChattingMgr::Show(int rank)
{
    _Rank = rank;
    SetScreen();
    Open();
}

void ChattingMgr::SetScreen()
{
    std::vector<std::string> channels;
    channels.reserve(Channels);
    // An option's place in the list is its channel number, which is what _OnChange passes on.
    for (int channel = 0; channel < Channels; ++channel)
        channels.push_back(CSVMgr::GetString("ChatChannel", PrefsMgr::GetCountry() + std::to_string(channel)));
    _PopupList->SetOptions(std::move(channels));
    // A stored channel outside 0 to 2 would point at no option, so it is clamped: 5 selects 2.
    _PopupList->Select(std::clamp(PrefsMgr::GetChannel(), 0, Channels - 1));
    FillTalk();
    FillBoard();
}

void ChattingMgr::FillTalk()
{
    _Talk->SetList(static_cast<int>(_TalkList.size()));
}

void ChattingMgr::FillBoard()
{
    _Board->SetList(static_cast<int>(_BoardList.size()));
}

void ChattingMgr::Update()
{
    // The exchange reads and clears the flag in one go, so several lines arriving between two
    // updates cost one refill. The bar is served even while the popup is closed.
    if (std::exchange(_RefreshChat, false)) {
        if (IsOpen())
            FillTalk();
        HandOverTalk();
    }
    if (std::exchange(_RefreshBoard, false)) {
        if (IsOpen())
            FillBoard();
        HandOverBoard();
    }
}

void ChattingMgr::Set_FirstChat() const
{
    HandOverTalk();
    HandOverBoard();
}

void ChattingMgr::HandOverTalk() const
{
    // There may be no bar at the moment, and front() must not be called on an empty list.
    if (BottomMgr* bar = BottomMgr::Find(); bar && !_TalkList.empty())
        bar->SetChat(_TalkList.front()._Name, _TalkList.front()._Chat);
}

void ChattingMgr::HandOverBoard() const
{
    if (BottomMgr* bar = BottomMgr::Find(); bar && !_BoardList.empty())
        bar->SetBoard(_BoardList.front());
}

void ChattingMgr::SetTalk(const ChatLine& line)
{
    // Checked only on arrival, so a line that came before its sender was blocked can still be in
    // the list; ChattingItem::OnClick asks again for that case.
    if (Player::CheckBlock(line._ID))
        return;
    AddNewest(_TalkList, line);
    _RefreshChat = true;
}

void ChattingMgr::SetBoard(const BoardNotice& notice)
{
    if (!GetBoardText(notice)) // A recycled row would show another notice's text for it.
        return;
    AddNewest(_BoardList, notice);
    _RefreshBoard = true;
}

void ChattingMgr::Clear()
{
    _TalkList.clear();
    _BoardList.clear();
    ScrollClear(AllLists); // At once: a list that is gliding would ask for a row that is gone.
    _RefreshChat = _RefreshBoard = true;
}

void ChattingMgr::Change_Channer(int channel)
{
    // Selecting the channel that is already stored asks the server for nothing.
    if (channel != PrefsMgr::GetChannel())
        WebSocketMgr::ChangeChannel(channel);
}

void ChattingMgr::Click_Send()
{
    PlayClick();
    if (const std::string line = _Input->Text(); _Gate.Admit(line))
        WebSocketMgr::Chat(_Rank, line);
    // The box is emptied even when the gate has refused the line.
    _Input->SetText("");
}

void ChattingMgr::Click_Block()
{
    PlayClick();
    BlockMgr::Instance().Show();
}

void ChattingItem::Bind(Layout& layout)
{
    _Own = {layout["Own"], layout["Own/Sender"], layout["Own/Line"]};
    _Other = {layout["Other"], layout["Other/Sender"], layout["Other/Line"]};
    _Profile = layout["Profile"];
    layout.OnClick(".", &ChattingItem::OnClick);
}

void ChattingItem::SetScreen()
{
    // The row keeps a copy, because every new line shifts the numbers by one. A tap before the
    // next refill then still acts on the sender that is shown.
    _Line = ChattingMgr::Instance().GetTalk(_Num);
    _Own.Group->SetActive(IsOwn());
    _Other.Group->SetActive(!IsOwn());
    const Side& side = IsOwn() ? _Own : _Other;
    side.Heading->SetText(CSVMgr::GetString("ChatRank", GetRankColor(_Line._Rank), _Line._Rank, Verbatim(_Line._Name)));
    side.Line->SetText(_Line._Chat);
    // The bubble hugs the line as it wraps in the room its row leaves, rather than taking all of that room.
    Node& line = side.Line->GetNode();
    const Node& bubble = *line.Parent();
    const Flow& pad = bubble.GetFlow();
    // The room is the row's width less the bubble's side padding: a row of 600 with 20 on each
    // side leaves 560, and a line whose widest part is 200 gets 200.
    const float room = bubble.Parent()->Size().x - pad._PadMin.x - pad._PadMax.x;
    line.SetWidth(side.Line->WidestLine(room));
    _Profile->SetPicture(Profile::GetTexture0(_Line._Profile));
}

bool ChattingItem::IsOwn() const
{
    return _Line._ID == Player::GetIDX();
}

void ChattingItem::OnClick()
{
    PlayClick();
    // The player's own line, or one from a sender already blocked, gets a notice and no offer to
    // block.
    if (IsOwn() || Player::CheckBlock(_Line._ID)) {
        Notice::OneButton({}, "Guidance", IsOwn() ? "Block_msg_2" : "Block_msg_1", "OK");
        return;
    }
    // The row may show a newer line by the time that the player answers.
    const Action block = [id = _Line._ID, name = _Line._Name] { Player::SetBlock(id, name, true); };
    Notice::TwoButton({}, block, "Guidance", CSVMgr::GetString("Block_msg_3", Verbatim(_Line._Name)), "cancel",
                      "Block");
}

void BoardItem::Bind(Layout& layout)
{
    _Label = layout["Notice"];
}

void BoardItem::SetScreen()
{
    // SetBoard lets in only notices that have a text; the empty fallback still overwrites what a
    // recycled row showed before.
    _Label->SetText(GetBoardText(ChattingMgr::Instance().GetBoard(_Num)).value_or(""));
}

} // namespace wl
