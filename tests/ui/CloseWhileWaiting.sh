#!/usr/bin/env bash
# The desktop program on a private X server, against sample-ebay: closing the window while a
# download never answers ends the process within a second, and a start right after it shows
# its window (the single-instance lock went with the window).
#   CloseWhileWaiting.sh GAVELON SAMPLE_EBAY item-page|time-page|api-token
# item-page: the refresh cycle waits on an item page; time-page: the clock's first
# synchronisation waits on the official time page; api-token: with (made-up) developer keys,
# every reader waits on the Browse API's token, which never comes. Exits 77 (skipped) without
# Xvfb or the X tools it drives.
set -euo pipefail
program=$1
server=$2
waiting_on=$3
hanging_item=200000000015

source "$(dirname "${BASH_SOURCE[0]}")/PrivateDesktop.sh"
require_tools Xvfb openbox wmctrl xdotool sqlite3
make_private_home "$program"
start_x_server

server_args=()
[ "$waiting_on" = time-page ] && server_args=(--time-page-never-answers)
[ "$waiting_on" = api-token ] && server_args=(--api-answer never)
start_sample_ebay "${server_args[@]}"
if [ "$waiting_on" = api-token ]; then
    # The program's API address is sample-ebay's own, on this computer.
    export GAVELON_EBAY_API=$http_proxy
    export GAVELON_EBAY_CLIENT_ID=made-up-client-id GAVELON_EBAY_CLIENT_SECRET=made-up-secret
fi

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
# A copy outside its build folder is as an installed program: its list is in the data folder.
database=$XDG_DATA_HOME/Gavelon/Gavelon.db
[ -f "$database" ] || fail "no database in the data folder"
[ ! -e "$work/bin/Gavelon.db" ] || fail "the program wrote its database beside itself"
sqlite3 "$database" "INSERT INTO [Item] ([eBayItemNumber]) VALUES ('$hanging_item')"

case $waiting_on in
    item-page) asked='ViewItem&item='$hanging_item ;;
    time-page) asked='?EbayTime' ;;
    api-token) asked='/identity/v1/oauth2/token' ;;
esac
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
