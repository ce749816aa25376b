#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running need; packages already
# installed are skipped, and the package lists are read at most once.
set -euo pipefail

packages=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-svg-dev qt6-charts-dev qt6-tools-dev qt6-l10n-tools libx11-dev dbus libcurl4-openssl-dev zlib1g-dev libsqlite3-dev
    libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev nlohmann-json3-dev
    sqlite3 curl locales tzdata
    clang libclang-rt-14-dev bsdextrautils
    ca-certificates openssl libssl-dev qtkeychain-qt6-dev xvfb openbox xdotool xclip wmctrl
    appstream desktop-file-utils lintian dpkg-dev faketime
)
packages+=("$@")

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed'; then
        missing+=("$package")
    fi
done

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update
    "${sudo[@]}" apt-get install -y "${missing[@]}"
fi

# The tests prove that amounts read and print the same under a locale whose decimal mark is a
# comma, so that locale must exist.
if ! locale -a 2>/dev/null | grep -qx 'de_DE.utf8'; then
    "${sudo[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
