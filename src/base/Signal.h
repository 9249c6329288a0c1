/// How a lower floor reaches a higher one without knowing it: it raises a Signal, or asks a Query. Both calls are
/// synchronous, and a connection ends with its owner.
#pragma once

#include "base/Ref.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

namespace wl {

template <class... Args>
class Signal {
public:
    void Connect(const Tracked& owner, std::function<void(Args...)> handler)
    {
        // A new list, so that an emission under way goes on through the one that it began with.
        auto slots = std::make_shared<std::vector<Slot>>();
        if (_Slots) {
            slots->reserve(_Slots->size() + 1);
            std::ranges::copy_if(*_Slots, std::back_inserter(*slots),
                                 [](const Slot& slot) { return slot._Owner.IsAlive(); });
        }
        slots->push_back({owner.GetLifetime(), std::move(handler)});
        _Slots = std::move(slots);
    }

    template <class Owner, class Base, class... Params>
    void Connect(Owner& owner, void (Base::*handler)(Params...))
    {
        Connect(owner, [&owner, handler](Args... args) { (owner.*handler)(args...); });
    }

    /// Calls, in order, the handlers that were connected when it began.
    void Emit(Args... args) const
    {
        if (!_Slots)
            return;
        // Held, as a handler may connect another, which replaces the list, or end an owner.
        const std::shared_ptr<const std::vector<Slot>> slots = _Slots;
        for (const Slot& slot : *slots)
            if (slot._Owner.IsAlive())
                slot._Handler(args...);
    }

private:
    struct Slot {
        Lifetime _Owner;
        std::function<void(Args...)> _Handler;
    };
    /// Never changed once made: each connection makes a new one.
    std::shared_ptr<const std::vector<Slot>> _Slots;
};

template <class Signature>
class Query;

/// A question with one answerer, and a default answer while there is none.
template <class Result, class... Args>
class Query<Result(Args...)> {
public:
    using Function = std::function<Result(Args...)>;

    /// Without a fallback, the default answer is `Result{}`.
    Query() = default;
    explicit Query(Function fallback) : _Fallback(std::move(fallback)) {}

    void Answer(const Tracked& owner, Function answer)
    {
        _Owner = owner.GetLifetime();
        _Answer = std::move(answer);
    }

    Result operator()(Args... args) const
    {
        if (_Owner.IsAlive())
            return _Answer(args...);
        return _Fallback ? _Fallback(args...) : Result{};
    }

private:
    Lifetime _Owner;
    Function _Answer;
    Function _Fallback;
};

} // namespace wl
