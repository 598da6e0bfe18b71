#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/web.sh as it serves the page built in BUILD_DIR: a port that is no
# port is refused in one line before anything is built, a port taken is one
# line and a non-zero exit, and the address is given only once the page is
# served there. Ports are free ones of this machine, picked here.
#   server_test.sh BUILD_DIR
set -eu
here=$(cd "$(dirname "$0")" && pwd)
web="$here/../../scripts/web.sh"
build=$1
work=$(mktemp -d)
holder=""
server=""
cleanup() {
    [ -z "$server" ] || kill "$server" 2>/dev/null || true
    [ -z "$holder" ] || kill "$holder" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    [ ! -s "$work/err" ] || sed 's/^/  stderr: /' "$work/err" >&2
    exit 1
}
free_port() {
    /usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

# --- no port at all: refused in one line, with nothing built or served
for port in 99999 65536 0 000 -1 abc '' ' 8000' 8000x 0x1f40 1e3 123456789012345678901234567890; do
    if ZORBLAT_WEB_BUILD="$work/unbuilt" sh "$web" "$port" >"$work/out" 2>"$work/err"; then
        fail "port '$port' was taken for one"
    fi
    [ "$(wc -l <"$work/err")" -eq 1 ] || fail "port '$port' was refused in $(wc -l <"$work/err") lines"
    [ ! -s "$work/out" ] || fail "port '$port': $(cat "$work/out")"
    [ ! -e "$work/unbuilt" ] || fail "port '$port' was refused only after a build"
done
if ZORBLAT_WEB_BUILD="$work/unbuilt" sh "$web" 8000 8001 >"$work/out" 2>"$work/err"; then
    fail "two ports were taken"
fi
[ "$(wc -l <"$work/err")" -eq 1 ] || fail "two ports were refused in $(wc -l <"$work/err") lines"
echo "ports that are none: refused in one line, before the build"

# --- a port another program listens on: one line, no address, a non-zero exit
/usr/bin/python3 -c 'import socket, time
s = socket.socket(); s.bind(("127.0.0.1", 0)); s.listen()
print(s.getsockname()[1], flush=True); time.sleep(300)' >"$work/held" &
holder=$!
while [ ! -s "$work/held" ]; do sleep 0.05; done
taken=$(cat "$work/held")
if ZORBLAT_WEB_BUILD=$build sh "$web" "$taken" >"$work/out" 2>"$work/err"; then
    fail "port $taken, taken, was served"
fi
grep -q 'the page is at' "$work/out" && fail "port $taken, taken, was announced"
grep -q Traceback "$work/err" && fail "port $taken, taken, ended in a traceback"
[ "$(grep -c '^zorblat:' "$work/err")" -eq 1 ] || fail "port $taken, taken, was not said in one line"
echo "a port taken: $(grep '^zorblat:' "$work/err")"

# --- a free port: the address, once given, serves the page at once
port=$(free_port)
ZORBLAT_WEB_BUILD=$build sh "$web" "$port" >"$work/out" 2>"$work/err" &
server=$!
waited=0
until grep -q 'the page is at' "$work/out"; do
    kill -0 "$server" 2>/dev/null || fail "web.sh $port ended: $(cat "$work/out")"
    waited=$((waited + 1))
    [ "$waited" -lt 1200 ] || fail "web.sh $port gave no address in 60 s"
    sleep 0.05
done
address=$(sed -n 's/^zorblat: the page is at \(http[^ ]*\) .*/\1/p' "$work/out")
[ "$address" = "http://127.0.0.1:$port/" ] || fail "web.sh $port announced '$address'"
/usr/bin/python3 -c 'import sys, urllib.request
page = urllib.request.urlopen(sys.argv[1], timeout=5).read().decode()
sys.exit(0 if "<title>zorblat</title>" in page else "not the page of the game")' "$address" ||
    fail "the address announced did not serve the page"
echo "a free port: $address served as soon as it was given"
