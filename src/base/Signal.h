/// How a lower floor reaches a higher one without knowing it: it raises a Signal, or asks a Query. Both calls are
/// synchronous, and a connection ends with its owner.
#pragma once

#include "base/Ref.h"

#include <vector>

namespace wl {

template <class... Args>
class Signal {
public:
    void Connect(const Tracked& owner, std::function<void(Args...)> handler)
    {
        std::erase_if(_Slots, [](const Slot& slot) { return !slot._Owner.IsAlive(); });
        _Slots.push_back({owner.GetLifetime(), std::move(handler)});
    }

    template <class Owner, class Base, class... Params>
    void Connect(Owner& owner, void (Base::*handler)(Params...))
    {
        Connect(owner, [&owner, handler](Args... args) { (owner.*handler)(args...); });
    }

    /// Calls, in order, the handlers that were connected when it began.
    void Emit(Args... args) const
    {
        if (_Slots.empty())
            return;
        const std::vector<Slot> slots = _Slots; // A handler may connect another, or end an owner.
        for (const Slot& slot : slots)
            if (slot._Owner.IsAlive())
                slot._Handler(args...);
    }

private:
    struct Slot {
        Lifetime _Owner;
        std::function<void(Args...)> _Handler;
    };
    std::vector<Slot> _Slots;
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
