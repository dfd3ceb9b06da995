#!/bin/sh
# install_test.sh CMAKE BUILD_DIR: installs into a scratch prefix (not /usr) and plays both editions.
set -eu
cmake=$1
build=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
for edition in quorlan quorlcz; do
  "$prefix/games/$edition" --headless --dt 16.667 --frames 3 --dump-state "$prefix/$edition.json"
  grep -q '"screenMode"' "$prefix/$edition.json"
  test -f "$prefix/share/applications/$edition.desktop"
  test -f "$prefix/share/man/man6/$edition.6.gz"
done
# Outside /usr the font link points at the system's font by its full path.
test "$(readlink "$prefix/share/games/quorl/DejaVuSans.ttf")" = /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
test -f "$prefix/share/icons/hicolor/256x256/apps/quorl.png"
