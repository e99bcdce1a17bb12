# Shared by scripts/run and scripts/test: sourced, not run.
# Sets up a fresh Debian 12 from nothing; on a machine already set up it
# installs nothing and needs no root.

set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# What building and testing need from Debian.
BUILD_PACKAGES=(g++ cmake ninja-build pkg-config libgtest-dev libbenchmark-dev locales qt6-base-dev fonts-dejavu-core libsndfile1-dev libavformat-dev libavcodec-dev libswresample-dev libavutil-dev libqm-dsp-dev libfftw3-dev libtag1-dev libacl1-dev libcap-dev help2man groff adwaita-qt6 sox lame flac vorbis-tools opus-tools ffmpeg python3-mutagen python3-mido dbus-daemon qt6-l10n-tools qt6-tools-dev qt6-translations-l10n librtaudio-dev libreaderwriterqueue-dev pulseaudio pulseaudio-utils jackd2 jack-tools ableton-link-dev libasio-dev librtmidi-dev libjack-jackd2-dev jack-midi-clock)
# What the screen-reader test needs: a private X display and an
# accessibility bus, read through AT-SPI, and keys sent through XTest.
ACCESSIBILITY_PACKAGES=(xvfb dbus at-spi2-core python3-pyatspi xdotool libx11-6 libxtst6)
# What making and checking the Debian package needs besides.
PACKAGE_PACKAGES=(dpkg-dev file desktop-file-utils appstream lintian xdg-utils libglib2.0-bin bash-completion)
# What building and running the fuzz targets needs besides: clang and its
# sanitizer runtimes.
FUZZ_PACKAGES=(clang libclang-rt-14-dev)

# What cross-building for Windows and testing there need: MinGW-w64's
# compilers, Wine with the fonts Windows programs expect, a private X
# display for it, what unpacks and builds Debian's source packages (nasm
# for FFmpeg's SIMD code), Qt's translation tools and texts, the headers
# of utfcpp, Link and asio, which serve any target, and NSIS for the
# installer.
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix wine wine64 fonts-wine xvfb xauth dpkg-dev make nasm cmake ninja-build pkg-config qt6-base-dev qt6-l10n-tools qt6-tools-dev qt6-translations-l10n fonts-dejavu-core libutfcpp-dev ableton-link-dev libasio-dev nsis python3)

# The CMake arguments of a tree that is packaged: the hardening Debian's own
# packages get (stack protector, fortified functions, relocations read-only
# and bound at start), as dpkg-buildflags gives it, one argument a line.
# The link flags go to the programs and to the module they load alike.
package_build_flags() {
    (
        cd "$ROOT"
        export DEB_BUILD_MAINT_OPTIONS=hardening=+all
        local link
        link="$(dpkg-buildflags --get LDFLAGS)"
        echo "-DCMAKE_CXX_FLAGS=$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
        echo "-DCMAKE_EXE_LINKER_FLAGS=$link"
        echo "-DCMAKE_SHARED_LINKER_FLAGS=$link"
        echo "-DCMAKE_MODULE_LINKER_FLAGS=$link"
    )
}

# Builds the Debian package of build dir $1 into folder $2 and prints its path.
make_package() {
    cpack --config "$1/CPackConfig.cmake" -B "$2" >/dev/null
    ls "$2"/*.deb
}

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        sudo "$@"
    fi
}

# Installs those of the named Debian packages that are missing. jackd2 asks
# whether to give its users real-time priority; the listening tests need none.
ensure_packages() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    [ "${#missing[@]}" -eq 0 ] && return 0
    echo "Installing ${missing[*]}" >&2
    as_root apt-get update -q
    echo "jackd2 jackd/tweak_rt_limits boolean false" | as_root debconf-set-selections
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# Brings every installed Debian package to the archive's current version,
# so that what is built here sees the headers and libraries that a machine
# set up today has, not those this one happened to keep.
upgrade_packages() {
    echo "Upgrading the installed packages" >&2
    as_root apt-get update -q
    echo "jackd2 jackd/tweak_rt_limits boolean false" | as_root debconf-set-selections
    as_root env DEBIAN_FRONTEND=noninteractive apt-get upgrade -y -q \
        -o Dpkg::Options::=--force-confdef -o Dpkg::Options::=--force-confold
}

# Prints the compilers' own versions, then each named Debian package's
# version, or that it is not installed.
print_build_versions() {
    g++ --version | head -n 1
    if command -v clang++ >/dev/null; then clang++ --version | head -n 1; fi
    local package state
    for package in "$@"; do
        state="$(dpkg-query -W -f='${db:Status-Status} ${Version}' "$package" 2>/dev/null)" || true
        case "$state" in
            "installed "*) printf '%-28s %s\n' "$package" "${state#installed }" ;;
            *) printf '%-28s not installed\n' "$package" ;;
        esac
    done
}

# Configures and builds the tree in build dir $1, with any further
# arguments passed to CMake (applied to an existing build dir too).
build_tree() {
    local dir="$1"
    shift
    if [ ! -f "$dir/CMakeCache.txt" ]; then
        cmake -S "$ROOT" -B "$dir" -G Ninja "$@"
    elif [ "$#" -gt 0 ]; then
        cmake "$dir" "$@" >/dev/null
    fi
    cmake --build "$dir" --parallel "$(nproc)"
}
