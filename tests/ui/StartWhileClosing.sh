#!/usr/bin/env bash
# The desktop program on a private X server, against sample-ebay: Ctrl+Q during the refresh of
# a long list, and a start right after it. The start waits for the closing program and then
# shows its window; a start without a runtime folder does not take the running program's
# socket; the closing program's queued writes are all in the file.
#   StartWhileClosing.sh GAVELON SAMPLE_EBAY
# Exits 77 (skipped) without Xvfb or the X tools it drives.
set -euo pipefail
program=$1
server=$2
items=1000

source "$(dirname "${BASH_SOURCE[0]}")/PrivateDesktop.sh"
require_tools Xvfb openbox wmctrl xdotool sqlite3
make_private_home "$program"
start_x_server
start_sample_ebay

shows_window() { has_window "$1"; }

# The first start makes the database; the long list goes into it while no program runs.
start_program
wait_for 20 shows_window "$started" || fail "the first start showed no window"
wmctrl -ic "$(window_of "$started")"
wait_for 10 ended "$started" || fail "the first start still runs 10 s after its window was closed"
# A copy outside its build folder keeps its list in the data folder, as an installed one.
database=$XDG_DATA_HOME/Gavelon/Gavelon.db
sqlite3 "$database" "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < $items)
    INSERT INTO [Item] ([eBayItemNumber]) SELECT 200000000100 + i FROM n"

start_program
closing=$started
wait_for 20 shows_window "$closing" || fail "the program showed no window"
# The first tick reads every item: quit while it goes on.
wait_for 20 grep -q 'ViewItem' "$work/sample-ebay.log" || fail "no refresh began"
sleep 0.5
window=$(xdotool search --onlyvisible --pid "$closing" | head -n 1)
xdotool windowactivate --sync "$window" key --clearmodifiers ctrl+q
start_program
next=$started
wait_for 20 ended "$closing" || fail "the quit program still runs after 20 s"
wait_for 30 shows_window "$next" || fail "the start during the closing showed no window"
ended "$next" && fail "the start during the closing ended"
echo "closing: $(grep -c 'Gavelon is closing' "$work/gavelon.log" || true) start(s) waited"
# Every item's outcome the closing program had read is in the file: none was lost.
grep -q 'were not saved' "$work/gavelon.log" && fail "the closing program lost writes"

# A start without a runtime folder finds the running program through the database's lock: it
# must not take over the running program's socket, so a start after it still reaches it.
XDG_RUNTIME_DIR= "$work/bin/gavelon" >>"$work/gavelon.log" 2>&1 &
other=$!
pids+=("$other")
sleep 2
socket=$XDG_RUNTIME_DIR/gavelon-$(id -u)
[ -S "$socket" ] || fail "the running program's socket $socket is gone"
start_program
raiser=$started
wait_for 10 ended "$raiser" || fail "a start with the runtime folder did not reach the running program"
ended "$next" && fail "the running program ended"
echo "PASS"
