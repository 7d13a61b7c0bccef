# Shared by ./run and ./test, which source it from the top of the checkout.

say() { printf '\n== %s\n' "$*"; }

fail() {
    printf '%s: %s\n' "${0##*/}" "$*" >&2
    exit 1
}

# wanted_packages run|test: the packages of scripts/packages.txt for that command, one a line.
wanted_packages() {
    local package command
    while read -r package command; do
        [[ $1 == run && "$package $command" == "# Tests" ]] && break
        [[ -z $package || $package == "#"* ]] && continue
        [[ -n $command ]] && command -v "$command" >/dev/null || echo "$package"
    done <scripts/packages.txt
}

# install_packages run|test: installs whichever of them this machine lacks.
install_packages() {
    local wanted missing=() package sudo=()
    mapfile -t wanted < <(wanted_packages "$1")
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
