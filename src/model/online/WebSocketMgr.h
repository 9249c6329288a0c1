/// The game's one connection to the chat server, kept open from sign-in to restart. It joins the talk channel and the
/// board channel of the player's country. What is sent while it is not open is lost.
#pragma once

#include "base/Signal.h"

#include <array>
#include <string>

namespace wl {

/// A line of talk. Its texts are another player's: show them literally.
struct ChatLine {
    std::string _ID;
    int _Rank;
    std::string _Name;
    std::string _Chat;
    int _Profile;
};

/// News of a player's luck. Any peer can send one, so its kind and values may name nothing that exists.
struct BoardNotice {
    std::string _BoardIDX;
    std::string _BoardName;
    std::array<int, 2> _BoardValue;
};

class WebSocketMgr {
public:
    static void Connect();
    static void DisConnect();
    /// The step of every frame: it handles what has arrived, keeps the connection alive and opens it again.
    static void Update(double seconds);

    /// Leaves the talk channel, stores the new number and joins that channel.
    static void ChangeChannel(int channel);
    /// The line reaches _OnTalk when the server relays it, like anyone's.
    static void Chat(int rank, const std::string& chat);
    static void Board(const std::string& boardIDX, const std::string& boardName, std::array<int, 2> boardValue);

    static inline Signal<const ChatLine&> _OnTalk;
    static inline Signal<const BoardNotice&> _OnBoard;
    /// The server has confirmed a change of channel: the chat screen empties its lists.
    static inline Signal<> _OnChannelChanged;
};

} // namespace wl
