# Sourced by ./play and ./check.

# The packages in the named sections of packages.txt.
packages_in() {
    awk -v wanted=" $* " '/^\[/ { on = index(wanted, " " substr($0, 2, length - 2) " "); next } on && /^[a-z]/' packages.txt
}

is_installed() {
    [ "$(dpkg-query -W -f '${db:Status-Status}' "$1" 2>/dev/null)" = installed ] && return
    # Node.js is often installed by other means, and Debian's would then be in its way.
    case $1 in nodejs) command -v node ;; npm) command -v npm ;; *) false ;; esac >/dev/null
}

install_packages() {
    if [ "$(. /etc/os-release 2>/dev/null && echo "$ID ${VERSION_ID:-}")" != "debian 12" ]; then
        echo "This script installs packages on Debian 12 only. Install your system's equivalents of these," >&2
        echo "then build with: cmake --preset release && cmake --build build/release" >&2
        packages_in "$@" | xargs | fold -s -w 100 >&2
        exit 1
    fi
    local missing=() as_root=()
    for package in $(packages_in "$@"); do is_installed "$package" || missing+=("$package"); done
    [ ${#missing[@]} -gt 0 ] || return 0
    echo "Installing: ${missing[*]}"
    if [ "$(id -u)" != 0 ]; then
        command -v sudo >/dev/null || { echo "That needs root, and there is no sudo here." >&2; exit 1; }
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# Configures a preset the first time, and builds the given targets, or all. Only news reaches the terminal: the
# progress of a build that has work to do, and every warning and error; a build with nothing to do prints nothing.
build() {
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING >/dev/null
    [ -e compile_commands.json ] || ln -sf "build/$preset/compile_commands.json" .
    ninja -C "build/$preset" "$@" |
        sed -u -e '/^ninja: Entering directory/d' -e '/^ninja: no work to do\.$/d' -e '/Re-checking globbed directories/d'
}
