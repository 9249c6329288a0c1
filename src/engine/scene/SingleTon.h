/// Base of a component of which there is one, reached through its class from the time that its scene makes it until
/// the scene goes. Nothing is made on demand.
#pragma once

#include "base/Log.h"
#include "engine/scene/Component.h"

namespace wl {

template <class T, class Base = Component>
class SingleTon : public Base {
public:
    /// Throws when there is none.
    static T& Instance()
    {
        if (!_Instance)
            throw Error("There is no {} in this scene", TypeName(typeid(T)));
        return *Find();
    }

    static T* Find() { return static_cast<T*>(_Instance.Get()); }

protected:
    void BeforeAwake() override
    {
        _Instance = this;
        Base::BeforeAwake();
    }

private:
    static inline Ref<Base> _Instance;
};

} // namespace wl
