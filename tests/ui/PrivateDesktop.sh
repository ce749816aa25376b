# Sourced by the tests that run the desktop program on an X server of its own, against
# sample-ebay. Everything the program keeps goes under $work: the database in the data folder
# of its own home (its copy in $work/bin is outside the build folder, as an installed program
# is), settings, the lock and the local socket; no session bus is reached.
# Processes started go into `pids` and are killed on exit.

# Exits 77 (skipped) when one of the tools is missing.
require_tools() {
    for tool in "$@"; do
        command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
    done
}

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

# A copy of PROGRAM in $work/bin, and a home, configuration and runtime folder of its own.
make_private_home() {
    mkdir -p "$work/bin" "$work/home" "$work/runtime"
    chmod 700 "$work/runtime"
    cp "$1" "$work/bin/gavelon"
    export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
    export XDG_DATA_HOME=$work/home/.local/share XDG_RUNTIME_DIR=$work/runtime TMPDIR=$work
    export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM no_proxy NO_PROXY
}

# Xvfb at 1280x800 with openbox on it; DISPLAY names it. -noreset: by default the server
# starts over when its last client leaves, and refuses the clients that connect meanwhile.
start_x_server() {
    Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 1280x800x24 3>"$work/display" \
        >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    wait_for 10 test -s "$work/display" || fail "Xvfb did not start"
    export DISPLAY=:$(head -n 1 "$work/display")
    wait_for 10 xdotool getdisplaygeometry >/dev/null 2>&1 || fail "Xvfb does not answer on $DISPLAY"
    openbox >"$work/openbox.log" 2>&1 &
    pids+=($!)
    wait_for 10 wmctrl -m >/dev/null 2>&1 || fail "openbox did not start"
}

# sample-ebay with the given options, logging every request to $work/sample-ebay.log;
# http_proxy points at it.
start_sample_ebay() {
    "$server" "$@" >"$work/sample-ebay.log" 2>&1 &
    pids+=($!)
    wait_for 10 port_printed || fail "sample-ebay printed no port"
    local port
    port=$(sed -n 's/^sample-ebay listening on 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$work/sample-ebay.log")
    export http_proxy=http://127.0.0.1:$port
}

port_printed() {
    grep -q '^sample-ebay listening on 127\.0\.0\.1:' "$work/sample-ebay.log"
}

# Starts the program with the given options; `started` is its process id.
start_program() {
    "$work/bin/gavelon" "$@" >>"$work/gavelon.log" 2>&1 &
    started=$!
    pids+=("$started")
}
