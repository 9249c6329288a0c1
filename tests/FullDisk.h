#pragma once

#include <csignal>
#include <sys/resource.h>

namespace wl {

/// While it lives, no file of this process takes another byte.
class FullDisk {
public:
    FullDisk()
    {
        getrlimit(RLIMIT_FSIZE, &_Before);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit none{0, _Before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }

    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_Before); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit _Before{};
};

} // namespace wl
