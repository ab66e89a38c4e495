#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Quenby need, and only
# those missing. Uses apt-get directly as root and through sudo otherwise.
#   scripts/install-deps.sh          what building and running Quenby needs
#   scripts/install-deps.sh --test   that, plus what the whole test suite needs
#   scripts/install-deps.sh --web    what building the web page and serving it need
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev qt6-wayland
    libgtest-dev
    fonts-dejavu-core fonts-dejavu-extra
)
if [[ "${1:-}" == "--web" ]]; then
    # emscripten's optimiser runs on node; the build configures GoogleTest from its sources.
    packages=(cmake ninja-build googletest emscripten nodejs python3)
fi
if [[ "${1:-}" == "--test" ]]; then
    packages+=(
        clang libclang-rt-14-dev clang-format clang-tidy cppcheck
        libgmock-dev libbenchmark-dev
        xvfb xauth x11-utils openbox imagemagick gdb libx11-dev
        # Real keys through the X server, to the window manager's active window.
        xdotool
        # scripts/make-icon.sh draws the Windows icon's sizes from the SVG picture.
        librsvg2-bin
        at-spi2-core python3-pyatspi dbus-x11
        weston libweston-10-dev
        dpkg-dev lintian file gcovr locales appstream desktop-file-utils
        # The Windows build: 32-bit mingw-w64, GoogleTest's sources, the installer maker, and Wine
        # (32-bit) to run the programs, with its own fonts (Tahoma, and Marlett for the window
        # frame's and the drop-down list's glyphs), which apt would only recommend.
        g++-mingw-w64-i686-posix binutils-mingw-w64-i686 googletest nsis wine wine32:i386 fonts-wine
        # The web build: emscripten (with its prebuilt system libraries), node to run its tests,
        # and the browser its page is tested in.
        emscripten nodejs chromium
    )
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
if ((${#missing[@]} == 0)); then
    exit 0
fi

as_root=()
if [[ $(id -u) -ne 0 ]]; then
    as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
if [[ " ${missing[*]} " == *:i386* ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
    "${as_root[@]}" dpkg --add-architecture i386
fi
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
