// The game's client of the game server: the sign-in chain and the direct queries, each a request in the one
// RequestQueue. An answer that a screen waits for is announced by a signal. State is written through ServerTable.
#pragma once

#include "base/Ref.h"
#include "base/Signal.h"
#include "model/core/DataType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace wl {

struct MailRow {
    int _IDX;
    std::string _Info;
    double _Time;
    DataType _RewardType;
    int _RewardKey;
    std::int64_t _RewardValue;
};

struct Ranking {
    /// Besides these two, the kinds 1 to 4 are the fishing battle's.
    static constexpr int Stages = 0;
    static constexpr int ForChat = 10;

    struct Row {
        int _Rank; ///< From 0.
        std::string _IDX;
        std::string _Name;
        int _Score;
    };

    int _Type;
    std::vector<Row> _Rows;
    int _MyRank; ///< From 1.
    int _MyScore;
};

struct ZodiacDraw {
    int _ID;
    int _Key;
    int _Grade;
};

struct ZodiacSynthesis {
    int _Main;
    int _Grade; ///< The kept piece's grade step afterwards.
    int _Sub1;
    int _Sub2;
};

class NetworkMgr {
public:
    /// Empties the queue and starts sending; once for each sign-in.
    static void StartPost();
    static void StopPost();
    /// Runs `then` once everything queued so far is stored, or after a few seconds without. For a quit or a restart
    /// that the player asked for.
    static void Drain(Action then);
    /// Runs `then` once every write queued so far is stored, which may be after an outage; never if one is dropped.
    static void AfterStored(Action then);

    /// Opens the store page and quits.
    static void Version();

    static void Time();
    /// Begins the server login: account check, promotion view, login, home data.
    static void TokenCheck();
    /// Deletes the account, after which nothing more is sent. It counts as a write, so that an outage cannot part it
    /// from the writes that prepare it.
    static void Out(Action refused = {});

    /// Takes a new fishing-battle season over, if one has begun.
    static void SelectPlayer();
    static void SelectMail();
    static void DeleteMail(int mailIDX);
    static void SelectRanking(int type);
    /// Asks whether the name is free and, unless `checkOnly`, stores it.
    static void NameCheck(const std::string& name, bool checkOnly);
    /// `answered` gets the product id that the server accepted, or an empty text for a refusal.
    static void Receipt(const std::string& productID, const std::string& bypassInfo,
                        std::function<void(const std::string&)> answered);
    static void GachaZodiac(const std::vector<ZodiacDraw>& pieces);
    static void UpgradeZodiac(const std::vector<ZodiacSynthesis>& syntheses);

    /// The player's state is loaded: the title closes, and the sleep screen's idle time starts.
    static inline Signal<> _OnHome;
    /// The account is deleted: the options screen signs out.
    static inline Signal<> _OnOut;
    /// With the server's weekday, Sunday 0: the explore hub opens its fishing-battle tab.
    static inline Signal<int> _OnBattleSeason;
    static inline Signal<const std::vector<MailRow>&> _OnMail;
    static inline Signal<const Ranking&> _OnRanking;
    /// The answer to Ranking::ForChat, with the player's rank: the chat screen opens.
    static inline Signal<int> _OnChatRank;
    /// A name that was only checked is free: the nickname change asks to confirm.
    static inline Signal<const std::string&> _OnNameFree;
    /// The server has stored this name: the nickname screen closes.
    static inline Signal<const std::string&> _OnNameStored;
};

} // namespace wl
