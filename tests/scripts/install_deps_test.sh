#!/usr/bin/env bash
# Runs scripts/install-deps against stand-ins for dpkg-query, apt-get and sudo:
# the stand-in apt-get fails as the real one does while a scratch lock is held.
set -u
script=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
lock="$dir/lock"
bin="$dir/bin"
mkdir -p "$bin"
: >"$lock"

cat >"$bin/dpkg-query" <<'STUB'
#!/bin/sh
echo "unknown ok not-installed"
STUB
cat >"$bin/apt-get" <<STUB
#!/bin/sh
if [ -n "\${FAKE_APT_BROKEN:-}" ]; then echo "E: Unable to locate package nothing" >&2; exit 100; fi
if ! flock -n "$lock" true; then
  echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (apt-get)" >&2
  exit 100
fi
echo "apt-get \$*" >>"$dir/calls"
STUB
cat >"$bin/sudo" <<'STUB'
#!/bin/sh
exec "$@"
STUB
chmod +x "$bin"/*

fail=0
check() {  # what, condition...
  local what=$1
  shift
  if ! "$@"; then
    echo "FAIL: $what" >&2
    fail=1
  fi
}
run() {
  PATH="$bin:$PATH" INSTALL_DEPS_LOCK_POLL=1 "$script" 9>&- >/dev/null 2>"$dir/err"
}

# 1. The lock is let go after two seconds: install-deps waits, says so, goes on.
exec 9>"$lock"
flock 9
(sleep 2; flock -u 9) &
start=$(date +%s)
INSTALL_DEPS_LOCK_WAIT=60 run
status=$?
wait
check "goes on once the lock is free (status $status)" [ "$status" -eq 0 ]
check "says it waits: $(cat "$dir/err")" grep -q "waiting up to 60s" "$dir/err"
check "waited for the lock" [ $(( $(date +%s) - start )) -ge 2 ]
check "ran update and install" grep -q "apt-get install" "$dir/calls"
check "ran update" grep -q "apt-get update" "$dir/calls"

# 2. The lock stays held: after the wait, apt's own message and its status.
flock 9
INSTALL_DEPS_LOCK_WAIT=2 run
status=$?
flock -u 9
check "gives up after the wait (status $status)" [ "$status" -eq 100 ]
check "passes on apt's message" grep -q "Could not get lock" "$dir/err"

# 3. Any other failure is not waited for.
FAKE_APT_BROKEN=1 INSTALL_DEPS_LOCK_WAIT=60 run
status=$?
check "other errors fail at once (status $status)" [ "$status" -eq 100 ]
check "no wait for other errors" bash -c "! grep -q waiting '$dir/err'"

exit $fail
