# Shared by ./run, ./test and ./dev. Sourced, not run.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

die() {
    echo "$*" >&2
    exit 1
}

# install_packages SECTION...: installs what is missing of those sections of packages.txt.
install_packages() {
    local wanted missing=() package sudo=()
    wanted=$(awk -v sections=" $* " '/^#/ { next } /^\[/ { on = index(sections, " " substr($0, 2, length - 2) " "); next } on' \
        "$root/scripts/packages.txt")
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        printf 'This is not Debian. Tarnvale needs the equivalents of these packages:\n%s\n\n' "$wanted" >&2
        return
    fi
    local installed
    installed=$(dpkg-query -W -f '${db:Status-Abbrev}${Package}\n' $wanted 2>/dev/null || true)
    for package in $wanted; do
        grep -qxF "ii $package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    # What the package manager says goes to a log, which is named only if it fails.
    local log=$root/build/install.log
    mkdir -p "$root/build"
    echo "Installing ${#missing[@]} packages: ${missing[*]}" >&2
    ((EUID == 0)) || sudo=(sudo)
    {
        "${sudo[@]}" apt-get update -q &&
            "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
    } </dev/null >"$log" 2>&1 || {
        tail -n 5 "$log" >&2
        die "Installing the packages failed; the whole of what it said is in $log."
    }
}

# build PRESET TARGET...: the programs land in build/PRESET/bin.
build() {
    local preset=$1
    shift
    [ -f "$root/build/$preset/build.ninja" ] || cmake -S "$root" --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build "$root/build/$preset" --target "$@" </dev/null >&2
}

sources() {
    (cd "$root" && find src simulator localserver tools tests bench -name '*.cpp' -o -name '*.h' 2>/dev/null || true)
}

export ASAN_SYMBOLIZER_PATH=/usr/bin/llvm-symbolizer-16 UBSAN_OPTIONS=print_stacktrace=1
