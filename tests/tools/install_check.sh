#!/usr/bin/env bash
# Installs the build the way the README says (stripped) into a scratch prefix and checks
# the tree a desktop reads: the entry and the software-centre description pass their
# validators, the icon theme holds every size, the programs carry no debug information,
# and the whole stays under the given size (an unoptimised build is larger: none given).
set -u
build=${1:?usage: install_check.sh <build dir> [most bytes]}
most=${2:-}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "install check: $*"; exit 1; }

for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/test installs it)"
done
cmake --install "$build" --prefix "$prefix" --strip >/dev/null || fail "cmake --install failed"

share=$prefix/share
desktop-file-validate "$share/applications/org.tamsel.tamsel.desktop" || fail "the desktop entry"
appstreamcli validate --no-net "$share/metainfo/org.tamsel.tamsel.metainfo.xml" ||
  fail "the metainfo file"
for size in 16 22 32 48 64 128 256; do
  [ -s "$share/icons/hicolor/${size}x${size}/apps/tamsel.png" ] || fail "no ${size} px icon"
done
[ -x "$prefix/bin/tamsel" ] || fail "no game in bin/"
for program in "$prefix/bin/tamsel" "$prefix"/lib/tamsel/*.so; do
  readelf -S "$program" | grep -q '\.debug_' && fail "$program keeps its debug information"
done
bytes=$(du -s --apparent-size --block-size=1 "$prefix" | cut -f1)
echo "installed tree: $bytes bytes"
[ -z "$most" ] || [ "$bytes" -lt "$most" ] || fail "the installed tree is $bytes bytes, not under $most"
echo "install check passed"
