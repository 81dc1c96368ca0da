# Shared by ./run, ./test and ./dev. Sourced, not run.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

die() {
    echo "$*" >&2
    exit 1
}

# install_packages SECTION...: installs what is missing of those sections of packages.txt, one command at a time.
install_packages() {
    local wanted
    wanted=$(awk -v sections=" $* " '/^#/ { next } /^\[/ { on = index(sections, " " substr($0, 2, length - 2) " "); next } on' \
        "$root/scripts/packages.txt")
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        printf 'This is not Debian. Tarnvale needs the equivalents of these packages:\n%s\n\n' "$wanted" >&2
        return
    fi
    local missing
    missing=$(missing_packages $wanted)
    [ -n "$missing" ] || return 0
    # The package manager takes one installer at a time, and so do we, on the whole machine: a second command waits
    # and then installs only what the first left missing.
    local lock=${TMPDIR:-/tmp}/tarnvale-packages.lock lock_fd
    { exec {lock_fd}>>"$lock" && chmod a+rw "$lock"; } 2>/dev/null || exec {lock_fd}<"$lock"
    if ! flock --nonblock "$lock_fd"; then
        [ ! -t 2 ] || printf '\r\033[K' >&2 # over the other's line of progress, which it writes again below
        echo "Another command is installing packages; this one waits for it to finish." >&2
        flock "$lock_fd"
        missing=$(missing_packages $wanted)
    fi
    [ -n "$missing" ] && install_missing $missing
    exec {lock_fd}>&-
}

# missing_packages NAME...: those that are not installed.
missing_packages() {
    local installed package
    installed=$(dpkg-query -W -f '${db:Status-Abbrev}${Package}\n' "$@" 2>/dev/null || true)
    for package; do
        grep -qxF "ii $package" <<<"$installed" || echo "$package"
    done
}

# install_missing NAME...: what the package manager says goes to a log of this command's own, named if it fails.
install_missing() {
    local sudo=() log noun=packages
    ((EUID == 0)) || sudo=(sudo)
    (($# > 1)) || noun=package
    mkdir -p "$root/build"
    log=$root/build/install-$(date +%Y%m%d-%H%M%S)-$$.log
    echo "Installing $# $noun: $*" >&2
    apt_get() {
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q -o APT::Status-Fd=1 -o DPkg::Lock::Timeout=600 "$@" \
            </dev/null 2>&1
    }
    local total
    if ! {
        apt_get update | show_progress "$log" "Reading the package lists" &&
            total=$(apt-get -s -q install --no-install-recommends "$@" 2>>"$log" | grep -c '^Inst ') &&
            apt_get install -y --no-install-recommends "$@" | show_progress "$log" "Installing" "$total"
    }; then
        echo "Installing the packages failed. The end of what it said:" >&2
        grep -v '^[a-z]*status:' "$log" | tail -n 5 | sed 's/^/    /' >&2
        die "The whole of it is in $log."
    fi
    echo "Installed $# $noun; what the package manager said is in $log." >&2
}

# show_progress LOG WHAT [TOTAL]: keeps the package manager's words in LOG and shows one line of how far it has come,
# rewritten in place on a terminal, and a line every few seconds in a pipe or a file.
show_progress() {
    local log=$1 what=$2 total=${3-0} line text shown= unpacked=0 configured=0 last=0 tty=
    [ -t 2 ] && tty=yes
    report() {
        [ "$1" != "$shown" ] || return 0
        if [ -n "$tty" ]; then
            printf '\r\033[K%s' "${1:0:$((${COLUMNS:-80} - 1))}" >&2
        elif ((SECONDS - last >= 5)) || [ -z "$shown" ]; then
            printf '%s\n' "$1" >&2
            last=$SECONDS
        else
            return 0
        fi
        shown=$1
    }
    report "$what…"
    while IFS= read -r line; do
        # pmstatus:PACKAGE:PERCENT:WHAT IT DOES and dlstatus:FILE:PERCENT:WHAT IT DOES
        if [[ $line =~ ^(dl|pm)status:[^:]+(:[a-z0-9]+)?:[0-9.]+:(.*)$ ]]; then
            text=${BASH_REMATCH[3]}
            case $text in
            Retrieving\ *) report "$what: downloading ${text#Retrieving }" ;;
            Unpacking\ *) ((unpacked < total && ++unpacked)) && report "$what: unpacking package $unpacked of $total" ;;
            Configuring\ *) ((configured < total && ++configured)) && report "$what: setting up package $configured of $total" ;;
            esac
        elif [[ $line != *status:* ]]; then
            printf '%s\n' "$line" >>"$log"
        fi
    done
    [ -z "$tty" ] || printf '\r\033[K' >&2
}

# build PRESET TARGET...: the programs land in build/PRESET/bin. All that the build says goes to build/PRESET/build.log,
# which it names. Ninja says a line a step; shown are the steps that failed, with what they said, and on a terminal one
# line that it rewrites tells how far the build has come.
build() {
    local preset=$1 log shown
    shift
    log=build/$preset/build.log
    [ -f "$root/build/$preset/build.ninja" ] || cmake -S "$root" --preset "$preset" --log-level=WARNING >/dev/null
    shown=$root/$log
    [[ $PWD/ != "$root"/* ]] || shown=$(realpath -m --relative-to=. "$shown")
    echo "Building ${*}: all that the build says goes to $shown." >&2
    if ! cmake --build "$root/build/$preset" --target "$@" </dev/null 2>&1 | tee "$root/$log" |
        awk -v tty="$([ -t 2 ] && echo 1)" -v width="${COLUMNS:-100}" '
        function progress(line) { if (tty) printf "\r\033[K%s", substr(line, 1, width - 1) }
        function show(line) { if (tty) printf "\r\033[K"; print line }
        /^\[[0-9]+\/[0-9]+\] / { failing = 0; progress($0); next }
        /^(FAILED: |CMake Error|ninja: (error|build stopped))/ { failing = 1 }
        failing { show($0) }
        END { if (tty) printf "\r\033[K" }' >&2; then
        die "The build failed; all that it said is in $shown."
    fi
    # What earlier builds made and the build no longer names, such as the objects of a target that moved, goes.
    ninja -C "$root/build/$preset" -t cleandead >/dev/null
}

sources() {
    (cd "$root" && find src simulator localserver tools tests bench -name '*.cpp' -o -name '*.h' 2>/dev/null || true)
}

export ASAN_SYMBOLIZER_PATH=/usr/bin/llvm-symbolizer-16 UBSAN_OPTIONS=print_stacktrace=1
