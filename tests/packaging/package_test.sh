#!/bin/sh
# package_test.sh CPACK BUILD_DIR: builds the .deb and .tar.gz, checks them as Debian's tools do,
# unpacks the .deb into a scratch root and plays both editions from there as a player would.
set -eu
cpack=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
fail() { echo "package_test: $*" >&2; exit 1; }

"$cpack" --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$(ls "$work"/out/*.deb)
tgz=$(ls "$work"/out/*.tar.gz)

# Debian's checker: no error and no warning; what is overridden carries its reason in the package.
lintian --fail-on error,warning --pedantic "$deb" 2>/dev/null >"$work/lintian.log" || { cat "$work/lintian.log"; fail "lintian"; }
sed -n 's/^[EW]: /&/p' "$work/lintian.log" | grep . && fail "lintian reports the lines above"

root="$work/root"
dpkg-deb -x "$deb" "$root"
# Hints count too: a clean entry prints nothing.
for entry in quorlan quorlcz; do
  out=$(desktop-file-validate "$root/usr/share/applications/$entry.desktop" 2>&1) || true
  test -z "$out" || fail "desktop entry $entry: $out"
done
# AppStream: no error, warning or info (pedantic notes are allowed); the tree check also reads
# the desktop entries and icons the metainfo names.
for check in "validate $root/usr/share/metainfo/*.metainfo.xml" "validate-tree $root"; do
  out=$(appstreamcli $check --no-net --pedantic 2>&1) || fail "appstreamcli $check: $out"
  printf '%s\n' "$out" | grep -E '^[EWI]: ' && fail "appstreamcli $check reports the lines above"
done

# The archive holds the same tree as the package.
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./||; s|/$||' | grep . | sort >"$work/deb.list"
tar tzf "$tgz" | sed 's|^[^/]*/||; s|/$||' | grep . | sort >"$work/tgz.list"
diff "$work/deb.list" "$work/tgz.list" || fail "the .tar.gz and the .deb differ (above)"

media="$root/usr/share/games/quorl"
test "$(readlink "$media/DejaVuSans.ttf")" = ../../fonts/truetype/dejavu/DejaVuSans.ttf || fail "font link"
dpkg-deb -f "$deb" Depends | grep -q 'fonts-dejavu-core' || fail "no dependency on the font"
dpkg-deb -f "$deb" Depends | grep -q 'libc6' || fail "dependencies not computed from the programs"
test ! -e "$media/mise.ini" || fail "the package carries a progress file"
for size in 16 32 48 64 128 256; do
  file "$root/usr/share/icons/hicolor/${size}x${size}/apps/quorl.png" | grep -q "PNG image data, $size x $size" || fail "icon $size"
done
version=$(dpkg-deb -f "$deb" Version)

# A player: the installed media are not theirs to write, progress goes to their own folder.
home="$work/home"
mkdir -p "$home"
chmod -R a-w "$media"
as_player=""
if [ "$(id -u)" -eq 0 ]; then
  chown nobody "$home"
  as_player="setpriv --reuid=nobody --regid=nogroup --clear-groups"
fi
for edition in quorlan quorlcz; do
  out=$(env -u XDG_DATA_HOME HOME="$home" $as_player "$root/usr/games/$edition" --version)
  test "$out" = "$edition ${version%-*}" || fail "$edition --version says '$out', the package is $version"
  env -u XDG_DATA_HOME HOME="$home" $as_player "$root/usr/games/$edition" --headless --dt 16.667 --frames 3 \
    --dump-state "$home/$edition.json" || fail "$edition did not start from usr/games"
  grep -q '"screenMode"' "$home/$edition.json" || fail "$edition wrote no state"
done
test -f "$home/.local/share/quorl/mise.ini" || fail "no progress file for the player"
test ! -e "$media/mise.ini" || fail "progress written into the installed media"
# Whoever may write the installed media (root, or here the unpacker) still gets
# progress of their own: the installed folder stays the package's.
chmod -R u+w "$media"
owner="$work/owner"
mkdir -p "$owner"
env -u XDG_DATA_HOME HOME="$owner" "$root/usr/games/quorlcz" --headless --dt 16.667 --frames 3 ||
  fail "quorlcz did not start with writable installed media"
test -f "$owner/.local/share/quorl/mise.ini" || fail "no progress file of the media folder's owner"
test ! -e "$media/mise.ini" || fail "progress written into writable installed media"

# The manual pages name every option the programs take.
for edition in quorlan quorlcz; do
  page=$(MANWIDTH=200 man -P cat -l "$root/usr/share/man/man6/$edition.6.gz" 2>/dev/null)
  for option in $("$root/usr/games/$edition" --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
    printf '%s\n' "$page" | grep -q -- "$option" || fail "man page of $edition lacks $option"
  done
  printf '%s\n' "$page" | grep -q 'mise.ini' || fail "man page of $edition does not say where progress is kept"
  # What the game does today, read as one line so that the page's own wrapping does not matter.
  text=$(printf '%s\n' "$page" | tr -s ' \n' '  ')
  for said in 'Closing the window (Alt+F4, or the window manager.s close) ends the game' \
      'Alt+Enter fullscreen on or off' '- and = lower or raise the volume of music and effects' \
      'GAMEPADS Any gamepad SDL knows works' 'XDG_CONFIG_HOME where the settings are kept' \
      'quorl/settings.ini' 'F12 save a screenshot'; do
    printf '%s\n' "$text" | grep -q -- "$said" || fail "man page of $edition does not say: $said"
  done
  printf '%s\n' "$text" | grep -q 'only silences the sound' && fail "man page of $edition still says closing only silences the sound"
done
chmod -R u+w "$root"
