#!/usr/bin/env bash
# The desktop program on a private X server and a private session bus, against sample-ebay,
# closed and quit as a person does:
#  - no tray (no status notifier watcher on the bus, no owner of the tray selection): closing
#    the window ends the program;
#  - a tray: closing the window hides it and the program keeps running; a second start shows
#    the window again and ends itself; Ctrl+Q ends the program.
#   CloseToTrayAndQuit.sh GAVELON SAMPLE_EBAY TRAY_OWNER
# Exits 77 (skipped) without Xvfb, dbus-daemon or the X tools it drives.
set -euo pipefail
program=$1
server=$2
tray_owner=$3

source "$(dirname "${BASH_SOURCE[0]}")/PrivateDesktop.sh"
require_tools Xvfb openbox wmctrl xdotool dbus-daemon
make_private_home "$program"
start_x_server
# eBay's time is read at every start: from sample-ebay, never from eBay.
start_sample_ebay

# A session bus of the test's own, on which no status notifier watcher ever runs.
dbus-daemon --session --nofork --print-address=3 3>"$work/bus" >"$work/dbus.log" 2>&1 &
pids+=($!)
wait_for 10 test -s "$work/bus" || fail "dbus-daemon printed no address"
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
export DBUS_SESSION_BUS_ADDRESS

shows_window() { has_window "$1"; }
hides_window() { ! has_window "$1"; }

# Without a tray, closing is the end.
start_program
first=$started
wait_for 20 shows_window "$first" || fail "no tray: the program showed no window"
wmctrl -ic "$(window_of "$first")"
wait_for 5 ended "$first" || fail "no tray: still running 5 s after its window was closed"

# With a tray: the window hides, the program stays.
"$tray_owner" >"$work/tray.log" 2>&1 &
pids+=($!)
wait_for 10 grep -q '^tray owned$' "$work/tray.log" || fail "the tray owner did not start"
start_program
first=$started
wait_for 20 shows_window "$first" || fail "tray: the program showed no window"
wmctrl -ic "$(window_of "$first")"
wait_for 5 hides_window "$first" || fail "tray: the window still shows after it was closed"
sleep 1
ended "$first" && fail "tray: the program ended when its window was closed"

# A second start shows the first one's window and ends.
start_program
second=$started
wait_for 10 ended "$second" || fail "the second start still runs after 10 s"
wait_for 10 shows_window "$first" || fail "the second start did not show the first's window"
ended "$first" && fail "the first program ended at the second start"

# Ctrl+Q quits for good, tray or not.
window=$(xdotool search --onlyvisible --pid "$first" | head -n 1)
[ -n "$window" ] || fail "xdotool finds no window of the program"
xdotool windowactivate --sync "$window" key --clearmodifiers ctrl+q
wait_for 5 ended "$first" || fail "still running 5 s after Ctrl+Q"
echo "PASS"
