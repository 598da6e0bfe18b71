#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that are missing for building and playing
# ("play"), for building and running every test ("test"), for the benchmarks
# ("bench"), or for building and serving the web page ("web").
# As root it runs apt-get; otherwise it uses sudo when it can, and else prints
# the one apt-get line to run and stops.
set -eu

play_packages="cmake g++ make qt6-base-dev qt6-wayland qt6-l10n-tools libsdl2-dev libasound2-dev fonts-dejavu-core fonts-liberation2
    fonts-wqy-microhei gettext appstream"
test_packages="$play_packages libgtest-dev xvfb xauth xdotool x11-utils x11-xkb-utils imagemagick dbus-x11 at-spi2-core python3-pyatspi
    openbox weston mutter orca speech-dispatcher speech-dispatcher-espeak-ng
    desktop-file-utils appstream dpkg-dev man-db lintian clang-format git locales
    emscripten chromium chromium-driver python3-selenium pulseaudio pulseaudio-utils"
web_packages="cmake make emscripten python3 qt6-l10n-tools"
bench_packages="$play_packages libbenchmark-dev xvfb xauth xdotool valgrind
    mutter dbus-daemon procps emscripten python3 chromium chromium-driver python3-selenium"

case "${1:-}" in
    play) wanted=$play_packages ;;
    test) wanted=$test_packages ;;
    bench) wanted=$bench_packages ;;
    web) wanted=$web_packages ;;
    *) echo "usage: $0 play|test|bench|web" >&2; exit 2 ;;
esac

missing=""
for package in $wanted; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    case "$status" in
        *"install ok installed"*) ;;
        *) missing="$missing $package" ;;
    esac
done
[ -z "$missing" ] && exit 0

install_line="apt-get update && apt-get install -y$missing"
if [ "$(id -u)" -eq 0 ]; then
    apt-get update -q
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q $missing
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    sudo apt-get update -q
    sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -q $missing
elif command -v sudo >/dev/null 2>&1 && [ -t 0 ]; then
    sudo sh -c "$install_line"
else
    echo "zorblat needs these Debian packages:$missing" >&2
    echo "Install them as root, then run this again:" >&2
    echo "    $install_line" >&2
    exit 1
fi
