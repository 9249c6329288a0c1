#pragma once

#include "base/Ref.h"

#include <algorithm>
#include <map>
#include <vector>

namespace wl {

/// Tells the screens that show a value when it has changed. There is one registry for each type of key, shared by every
/// table that announces with that type. A subscription is a receiver and one of its operations, and it ends, at the
/// latest, with the receiver.
///
///     Item::AddListener(Item::Gold, *this, &StageUIMgr::ChangeGold);
template <class Key>
class ChangeListener {
public:
    /// Runs the operation once now, so that the receiver draws the current value. Subscribing twice runs it twice.
    template <class Receiver, class Base>
    static void AddListener(const Key& key, Receiver& receiver, void (Base::*operation)())
    {
        const Call<Base> call{&receiver, operation};
        Subscriptions& subscriptions = _Listener[key];
        // Dropping the dead would move the others under an announcement that is running.
        if (_Announcing == 0)
            std::erase_if(subscriptions, [](const Subscription& entry) { return !entry._Receiver.IsAlive(); });
        subscriptions.push_back({receiver.GetLifetime(), call});
        call();
    }

    /// Ends the first such subscription, if there is one.
    template <class Receiver, class Base>
    static void RemoveListener(const Key& key, Receiver& receiver, void (Base::*operation)())
    {
        const Call<Base> call{&receiver, operation};
        Subscriptions& subscriptions = _Listener[key];
        const auto found = std::find_if(subscriptions.begin(), subscriptions.end(), [&](const Subscription& entry) {
            const auto* held = entry._Action.template target<Call<Base>>();
            return held && *held == call && entry._Receiver == receiver.GetLifetime();
        });
        if (found != subscriptions.end())
            subscriptions.erase(found);
    }

    /// Announces the key. The list is walked by position while it may change: a subscription added meanwhile is run
    /// too, and removing the running one makes the next miss this announcement.
    static void Listener(const Key& key)
    {
        const auto found = _Listener.find(key);
        if (found == _Listener.end())
            return;
        const Announcement announcement;
        for (std::size_t position = 0; position < found->second.size(); ++position) {
            const Subscription subscription = found->second[position];
            if (subscription._Receiver.IsAlive())
                subscription._Action();
        }
    }

private:
    template <class Base>
    struct Call {
        Base* _Object;
        void (Base::*_Operation)();

        void operator()() const { (_Object->*_Operation)(); }
        bool operator==(const Call&) const = default;
    };

    struct Subscription {
        Lifetime _Receiver;
        Action _Action;
    };
    using Subscriptions = std::vector<Subscription>;

    struct Announcement {
        Announcement() { ++_Announcing; }
        ~Announcement() { --_Announcing; }
    };

    static inline std::map<Key, Subscriptions> _Listener;
    static inline int _Announcing = 0;
};

} // namespace wl
