#!/usr/bin/env bash
# The Debian package made from this build: it holds what a user installs, names what it depends
# on and suggests, unpacks into a folder of its own, and the unpacked gavelon answers --version.
# lintian, where installed, finds nothing to say (in an optimised build: a sanitizer build is
# no package anyone installs).
set -euo pipefail
build=$1
version=$2
run_lintian=$3
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

(cd "$build" && cpack -G DEB -B "$folder/out" >"$folder/cpack.log" 2>&1) || {
    cat "$folder/cpack.log" >&2
    exit 1
}
deb=$(ls "$folder"/out/gavelon_"$version"_*.deb)
dpkg-deb -x "$deb" "$folder/root"
for file in usr/bin/gavelon usr/bin/gavelon-inspect \
    usr/share/applications/io.github.gavelon.Gavelon.desktop \
    usr/share/metainfo/io.github.gavelon.Gavelon.metainfo.xml \
    usr/share/icons/hicolor/scalable/apps/gavelon.svg usr/share/doc/gavelon/copyright \
    usr/share/man/man1/gavelon.1.gz; do
    [ -e "$folder/root/$file" ] || { echo "missing from the package: $file" >&2; exit 1; }
done
[ ! -e "$folder/root/usr/bin/sample-ebay" ] || { echo "sample-ebay is packaged" >&2; exit 1; }
# An installed program keeps its list in the data folder, never beside itself.
[ ! -e "$folder/root/usr/bin/gavelon-build-folder" ] || {
    echo "the build folder's marker is packaged" >&2
    exit 1
}
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' || { echo "no Qt dependency named" >&2; exit 1; }
# The Apprise channel's program comes from its own package.
dpkg-deb -f "$deb" Suggests | grep -qw 'apprise' || { echo "apprise is not suggested" >&2; exit 1; }

answer=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$folder/root/usr/bin/gavelon" --version)
[ "$answer" = "Gavelon $version" ] || { echo "unpacked gavelon --version said: $answer" >&2; exit 1; }

if [ "$run_lintian" = ON ] && command -v lintian >/dev/null; then
    report=$(lintian "$deb" 2>&1 | grep -v 'running with root privileges' || true)
    [ -z "$report" ] || { echo "$report" >&2; exit 1; }
fi
