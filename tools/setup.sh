# What play.sh, test.sh and CI share: installing packages and building. Source it from the project's root.

# Installs those of the named Debian packages that are missing, or, with neither root nor sudo, names them and stops.
# Elsewhere CMake names whatever it cannot find.
install_packages() {
    command -v dpkg-query >/dev/null && command -v apt-get >/dev/null || return 0
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Some Debian packages are missing, and installing them takes root: this system has no sudo." >&2
            echo "As root, run the line below, or install sudo and let this user use it." >&2
            echo "    apt-get install ${missing[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing${as_root:+ with sudo}: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" &&
        return 0
    # CMake names whatever else it cannot find, but only once the programs that run it are here.
    local program
    for program in cmake ninja g++; do
        if ! command -v "$program" >/dev/null; then
            echo "Could not install the missing Debian packages, and $program is among them. As root, run:" >&2
            echo "    apt-get install ${missing[*]}" >&2
            exit 1
        fi
    done
    echo "Could not install them all; trying with what this system has." >&2
}

# build PRESET [TARGET...]
build() {
    local preset=$1 packages
    shift
    mapfile -t packages < <(grep -v '^ *\(#\|$\)' tools/packages.txt)
    install_packages "${packages[@]}"
    if [[ -n ${CI:-} ]]; then
        cmake --preset "$preset" -DWHISKERLINE_WERROR=ON
    elif [[ ! -f build/$preset/build.ninja ]]; then
        cmake --preset "$preset"
    fi
    cmake --build "build/$preset" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" ${1:+--target "$@"}
}
