/*
 * Shares one counted state between an object and its handles: Expire marks it dead, and the last
 * holder to go deletes it.
 */
#include "base/Ref.h"

#include "base/Log.h"

#include <boost/core/demangle.hpp>

namespace wl {

std::string TypeName(const std::type_info& type)
{
    const std::string name = boost::core::demangle(type.name());
    // The search starts at the template arguments: "wl::Ref<wl::Node>" gives "Ref<wl::Node>".
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

Lifetime::~Lifetime()
{
    if (_State && --_State->_Holders == 0)
        delete _State;
}

const Lifetime& Tracked::GetLifetime() const
{
    // An object already expired makes no state, so a late handle's empty lifetime counts as dead.
    if (!_Lifetime._State && !_Expired)
        _Lifetime._State = new Lifetime::State;
    return _Lifetime;
}

void Tracked::Expire()
{
    _Expired = true;
    if (_Lifetime._State)
        _Lifetime._State->_Alive = false;
}

void ThrowDeadRef()
{
    throw Error("A handle was used whose object is gone, or was never bound");
}

} // namespace wl
