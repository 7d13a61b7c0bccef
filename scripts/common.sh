# Shared by ./run and ./test, which source it from the top of the checkout.

say() { printf '\n== %s\n' "$*"; }

fail() {
    printf '%s: %s\n' "${0##*/}" "$*" >&2
    exit 1
}

# Installs whichever packages of scripts/packages.txt this machine lacks.
install_packages() {
    local wanted missing=() package sudo=()
    mapfile -t wanted < <(grep -v -E '^(#|$)' scripts/packages.txt)
    if ! command -v apt-get >/dev/null; then
        say "There is no apt here. Dexhall needs your system's equivalents of these Debian packages:"
        echo "${wanted[*]}"
        return
    fi
    for package in "${wanted[@]}"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    say "Installing ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [cmake --build options]: builds into build/PRESET.
build() {
    local preset=$1
    shift
    say "Building build/$preset"
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
    cmake --build --preset "$preset" "$@"
}
