# shellcheck shell=bash disable=SC2034
# Sourced by ./run and ./test from the project's root: what they need of Debian 12.

run_packages=(
    cmake ninja-build g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix googletest dpkg-dev
    wine wine64 fonts-wine locales xvfb xauth xdotool openbox
    libreoffice-writer fonts-arphic-uming fonts-crosextra-carlito fonts-crosextra-caladea
    python3 python3-uno python3-pil
)

test_packages=(
    "${run_packages[@]}"
    g++ libgtest-dev libgmock-dev python3-pytest python3-pytest-xdist
    python3-olefile poppler-utils antiword
    clang-format clang-tidy black flake8 shellcheck
)

# Installs the given packages as far as they are missing.
install_packages() {
    local package missing=() as_root=()
    if ! command -v dpkg-query >/dev/null; then
        echo "This needs Debian 12, with these packages: $*" >&2
        exit 1
    fi
    for package in "$@"; do
        dpkg-query --show --showformat '${db:Status-Status}\n' "$package" 2>/dev/null |
            grep -qx installed || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing what is missing: ${missing[*]}"
    if ((EUID != 0)); then
        as_root=(sudo)
        if ! command -v sudo >/dev/null || ! { sudo -n true 2>/dev/null || sudo -v; }; then
            echo "That takes root. Have these installed, then try again: ${missing[*]}" >&2
            exit 1
        fi
    fi
    # One unreachable source must not stop the others from serving.
    "${as_root[@]}" apt-get -q update || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q -y -o DPkg::Lock::Timeout=300 \
        -o Acquire::Retries=3 install --no-install-recommends "${missing[@]}"
}

# Debian's modules belong to Debian's own Python, which need not be the first on the path.
run_tool() {
    PYTHONPYCACHEPREFIX=$PWD/build/pycache PYTHONUTF8=1 exec /usr/bin/python3 -m "tools.$1" "${@:2}"
}
