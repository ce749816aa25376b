#!/usr/bin/env bash
# The desktop program on a private X server, against sample-ebay: closing the window while a
# download never answers ends the process within a second, and a start right after it shows
# its window (the single-instance lock went with the window).
#   CloseWhileWaiting.sh GAVELON SAMPLE_EBAY item-page|time-page
# item-page: the refresh cycle waits on an item page; time-page: the clock's first
# synchronisation waits on the official time page. Exits 77 (skipped) without Xvfb or the
# X tools it drives.
set -euo pipefail
program=$1
server=$2
waiting_on=$3
hanging_item=200000000015

for tool in Xvfb openbox wmctrl xdotool sqlite3; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill -KILL "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    for log in "$work"/*.log; do
        echo "--- $(basename "$log")"
        tail -n 20 "$log"
    done
    exit 1
}

# Polls the command after `seconds` every 20 ms until it succeeds or the time is up.
wait_for() {
    local deadline=$(($(date +%s%N) + $1 * 1000000000))
    shift
    until "$@"; do
        [ "$(date +%s%N)" -lt "$deadline" ] || return 1
        sleep 0.02
    done
}

# Gone, or a zombie waiting to be reaped: either way it no longer runs.
ended() {
    local state
    state=$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null) || return 0
    [ "$state" = Z ]
}

window_of() {
    wmctrl -lp 2>/dev/null | awk -v pid="$1" '$3 == pid {print $1; exit}'
}

has_window() {
    [ -n "$(window_of "$1")" ]
}

# Everything the program keeps goes under $work: the database beside its own copy, settings,
# the lock and the local socket; no session bus is reached.
mkdir -p "$work/bin" "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
cp "$program" "$work/bin/gavelon"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export XDG_RUNTIME_DIR=$work/runtime TMPDIR=$work
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus
unset WAYLAND_DISPLAY QT_QPA_PLATFORM no_proxy NO_PROXY

Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x800x24 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
wait_for 10 test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=:$(head -n 1 "$work/display")
wait_for 10 xdotool getdisplaygeometry >/dev/null 2>&1 || fail "Xvfb does not answer on $DISPLAY"
# A window manager that has just lost a race for the new display may give up: one more try.
for attempt in 1 2; do
    openbox >>"$work/openbox.log" 2>&1 &
    pids+=($!)
    wait_for 5 wmctrl -m >/dev/null 2>&1 && break
    [ "$attempt" = 2 ] && fail "openbox did not start"
done

server_args=()
[ "$waiting_on" = time-page ] && server_args=(--time-page-never-answers)
"$server" "${server_args[@]}" >"$work/sample-ebay.log" 2>&1 &
pids+=($!)
port_printed() { grep -q '^sample-ebay listening on 127\.0\.0\.1:' "$work/sample-ebay.log"; }
wait_for 10 port_printed || fail "sample-ebay printed no port"
port=$(sed -n 's/^sample-ebay listening on 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$work/sample-ebay.log")
export http_proxy=http://127.0.0.1:$port

start_program() {
    "$work/bin/gavelon" >>"$work/gavelon.log" 2>&1 &
    started=$!
    pids+=("$started")
}

# Closes the program's window and checks the process ends within a second.
close_and_time() {
    local pid=$1 window
    window=$(window_of "$pid")
    local start
    start=$(date +%s%N)
    wmctrl -ic "$window"
    wait_for 3 ended "$pid" || fail "still running 3 s after its window was closed"
    local elapsed_ms=$((($(date +%s%N) - start) / 1000000))
    echo "process ended ${elapsed_ms} ms after its window was closed"
    [ "$elapsed_ms" -lt 1000 ] || fail "ending took ${elapsed_ms} ms (at most 1000 ms)"
}

# The first start makes the database; the hanging item goes into it while no program runs.
start_program
wait_for 20 has_window "$started" || fail "the first start showed no window"
close_and_time "$started"
database=$work/bin/Gavelon.db
[ -f "$database" ] || fail "no database beside the program"
sqlite3 "$database" "INSERT INTO [Item] ([eBayItemNumber]) VALUES ('$hanging_item')"

if [ "$waiting_on" = item-page ]; then
    asked='ViewItem&item='$hanging_item
else
    asked='?EbayTime'
fi
# Only the requests of the next start count.
seen=$(wc -l <"$work/sample-ebay.log")
asked_for_it() { tail -n +"$((seen + 1))" "$work/sample-ebay.log" | grep -qF "$asked"; }

start_program
first=$started
wait_for 20 has_window "$first" || fail "the program showed no window"
wait_for 10 asked_for_it || fail "the program never asked for $asked"
sleep 0.3  # well into the wait
close_and_time "$first"

start_program
wait_for 20 has_window "$started" || fail "the start right after the close showed no window"
ended "$started" && fail "the start right after the close ended by itself"
close_and_time "$started"
echo "PASS"
