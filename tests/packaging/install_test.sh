#!/bin/sh
# install_test.sh CMAKE BUILD_DIR: installs into a scratch prefix and runs both launchers.
set -eu
cmake=$1
build=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
for edition in quorlan quorlcz; do
  "$prefix/bin/$edition" --headless --dt 16.667 --frames 3 --dump-state "$prefix/$edition.json"
  grep -q '"screenMode"' "$prefix/$edition.json"
done
test -f "$prefix/lib/quorl/media/mise.ini"
test -f "$prefix/share/applications/quorlan.desktop"
