#!/usr/bin/env bash
# tools/check-layers passes on the source as it stands and catches a reach
# upwards, a room it does not know, and stays quiet about allowed includes.
set -u
check=$1
src=$2
fail() { echo "FAIL: $*"; exit 1; }

out=$("$check" "$src") || fail "the source reaches up a layer:"$'\n'"$out"

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/src/engine/core" "$dir/src/game" "$dir/src/frontend" "$dir/src/app/platform"
printf '#include "engine/core/r3d.hpp"\n#include "effects/explosions.hpp"\n#include <string>\n' >"$dir/src/game/game.hpp"
printf '#include "game/game.hpp"\n#include "app/platform/where.hpp"\n' >"$dir/src/app/platform/where.cpp"
printf '#include "frontend/frontend.hpp"\n' >"$dir/src/frontend/menu.cpp"
"$check" "$dir/src" >/dev/null || fail "allowed includes were refused"

# (file, its text, what the report must say)
cases=(
  "frontend/menu.cpp|#include \"frontend/frontend.hpp\"\n#include \"levels/levels.hpp\"\n|frontend/menu.cpp:2: frontend includes levels/levels.hpp"
  "engine/core/core.cpp|  #  include \"game/game.hpp\"\n|engine/core/core.cpp:1: engine includes game/game.hpp"
  "game/values.cpp|#include \"effects/explosion_point.hpp\"\n|game/values.cpp:1: game includes effects/explosion_point.hpp"
  "shell/old.cpp|#include \"game/game.hpp\"\n|shell/old.cpp: the room 'shell' has no place"
)
for c in "${cases[@]}"; do
  IFS='|' read -r file text want <<<"$c"
  rm -rf "$dir/bad" && cp -r "$dir/src" "$dir/bad"
  mkdir -p "$(dirname "$dir/bad/$file")"
  printf "$text" >"$dir/bad/$file"
  if out=$("$check" "$dir/bad"); then fail "$file: not refused"; fi
  case $out in *"$want"*) ;; *) fail "$file: expected '$want' in: $out" ;; esac
done
echo "ok"
