/// Checked handles. A Ref knows when its object is gone, so nothing that outlives an object can reach into it.
/// They are for one thread only.
#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <typeinfo>
#include <utility>

namespace wl {

using Action = std::function<void()>;

/// The name of a type as the source spells it, without its namespace.
std::string TypeName(const std::type_info& type);

/// Tells whether a Tracked object still lives, without keeping it alive.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime& other) : _State(other._State)
    {
        if (_State)
            ++_State->_Holders;
    }
    Lifetime(Lifetime&& other) noexcept : _State(std::exchange(other._State, nullptr)) {}
    Lifetime& operator=(Lifetime other) noexcept
    {
        std::swap(_State, other._State);
        return *this;
    }
    ~Lifetime();

    bool IsAlive() const { return _State && _State->_Alive; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Tracked;
    struct State {
        int _Holders = 1;
        bool _Alive = true;
    };
    State* _State = nullptr;
};

/// Base of whatever can be the object of a Ref or the owner of a subscription.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { Expire(); }

    const Lifetime& GetLifetime() const;
    bool IsAlive() const { return !_Expired; }

protected:
    /// Ends every handle and subscription now, ahead of the destructor.
    void Expire();

private:
    mutable Lifetime _Lifetime; // Made on first use: most objects are never referred to.
    bool _Expired = false;
};

[[noreturn]] void ThrowDeadRef();

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T& object) : _Object(&object), _Lifetime(object.GetLifetime()) {}
    Ref(T* object) : _Object(object), _Lifetime(object ? object->GetLifetime() : Lifetime()) {}
    template <class U>
    requires(!std::same_as<T, U> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// The object, or null when there is none or it is gone.
    T* Get() const { return _Lifetime.IsAlive() ? _Object : nullptr; }
    explicit operator bool() const { return _Lifetime.IsAlive(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const
    {
        if (!_Lifetime.IsAlive())
            ThrowDeadRef();
        return _Object;
    }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* _Object = nullptr;
    Lifetime _Lifetime;
};

/// Wraps a callback that may be called after its owner is gone, when it does nothing:
/// `price.Use(WhileAlive(*this, [this] { Redraw(); }))`.
template <class Function>
auto WhileAlive(const Tracked& owner, Function function)
{
    return [lifetime = owner.GetLifetime(), function = std::move(function)](auto&&... args) {
        if (lifetime.IsAlive())
            function(std::forward<decltype(args)>(args)...);
    };
}

} // namespace wl
