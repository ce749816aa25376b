#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running need, or with --run only what
# building and running the program needs; packages already installed are skipped, and the
# package lists are read at most once. Further arguments name further packages.
set -euo pipefail

# What building and running the program needs.
run_packages=(
    cmake g++ make
    qt6-base-dev qt6-svg-dev qt6-charts-dev qt6-tools-dev qt6-l10n-tools libx11-dev dbus libcurl4-openssl-dev zlib1g-dev libsqlite3-dev
    nlohmann-json3-dev qtkeychain-qt6-dev ca-certificates tzdata libhowardhinnant-date-dev
)
# What the tests, the sample eBay, the benchmarks, the fuzzing and the package check add.
test_packages=(
    pkg-config libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
    sqlite3 curl locales
    clang libclang-rt-14-dev bsdextrautils
    openssl libssl-dev xvfb openbox xdotool xclip wmctrl
    appstream desktop-file-utils lintian dpkg-dev faketime python3-aiosmtpd
)
packages=("${run_packages[@]}")
if [ "${1:-}" = --run ]; then
    shift
else
    packages+=("${test_packages[@]}")
fi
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
if [[ " ${packages[*]} " == *" locales "* ]] && ! locale -a 2>/dev/null | grep -qx 'de_DE.utf8'; then
    "${sudo[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
