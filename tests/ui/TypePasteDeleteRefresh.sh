#!/usr/bin/env bash
# The desktop program on a private X server, against sample-ebay, driven by keys as a person
# drives it: an item number typed into the entry and Return adds the item; an item address of
# eBay Germany pasted with Ctrl+V and Return adds that item, read from ebay.de; Delete on the
# selected row, with the question answered by Return, deletes it; F5 reads the list again.
#   TypePasteDeleteRefresh.sh GAVELON SAMPLE_EBAY
# Exits 77 (skipped) without Xvfb or the X tools it drives.
set -euo pipefail
program=$1
server=$2
typed=200000000001
pasted=200000000002
address="https://www.ebay.de/itm/Taschenuhr-Silber/$pasted?hash=item2e8f:g:AbC#viTabs_0"

source "$(dirname "${BASH_SOURCE[0]}")/PrivateDesktop.sh"
require_tools Xvfb openbox wmctrl xdotool xclip sqlite3
make_private_home "$program"
start_x_server
start_sample_ebay
database=$XDG_DATA_HOME/Gavelon/Gavelon.db

stored_items_are() {
    local stored
    stored=$(sqlite3 "$database" 'SELECT eBayItemNumber FROM Item ORDER BY ItemID' 2>/dev/null |
        tr '\n' ' ') || return 1
    [ "$stored" = "$* " ]
}

# Requests that reached sample-ebay after the log had `mark` lines.
requests_after() { tail -n +"$(($1 + 1))" "$work/sample-ebay.log"; }
mark() { wc -l <"$work/sample-ebay.log"; }
asked_after() { requests_after "$1" | grep -qF "$2"; }
item_page() { echo "GET http://cgi.$1/ws/eBayISAPI.dll?ViewItem&item=$2&rd=1 "; }

# Keys go to the window that has the focus, as from the keyboard.
keys_to() {
    local window=$1
    shift
    xdotool windowactivate --sync "$window" key --clearmodifiers "$@"
}

start_program
wait_for 20 has_window "$started" || fail "the program showed no window"
main=$(xdotool search --onlyvisible --pid "$started" | head -n 1)
[ -n "$main" ] || fail "xdotool finds no window of the program"

seen=$(mark)
keys_to "$main" ctrl+l
xdotool type --delay 10 "$typed"
xdotool key Return
wait_for 10 stored_items_are "$typed" || fail "the typed item is not in the database"
wait_for 10 asked_after "$seen" "$(item_page ebay.com "$typed")" ||
    fail "the typed item was not read from ebay.com"

printf '%s' "$address" | xclip -quiet -selection clipboard >"$work/xclip.log" 2>&1 &
pids+=($!)
clipboard_holds_address() { [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$address" ]; }
wait_for 5 clipboard_holds_address || fail "the address did not reach the clipboard"
seen=$(mark)
keys_to "$main" ctrl+l ctrl+v Return
wait_for 10 stored_items_are "$typed" "$pasted" || fail "the pasted item is not in the database"
wait_for 10 asked_after "$seen" "$(item_page ebay.de "$pasted")" ||
    fail "the pasted item was not read from ebay.de"

# From the entry the tab order leads over the Add button to the grid, whose first row is then
# the current one; Space selects it.
keys_to "$main" ctrl+l Tab Tab space Delete
question_shown() { [ "$(xdotool search --onlyvisible --pid "$started" | wc -l)" -ge 2 ]; }
wait_for 5 question_shown || fail "Delete asked no question"
question=$(xdotool search --onlyvisible --pid "$started" | grep -vx "$main" | head -n 1)
keys_to "$question" Return
wait_for 5 stored_items_are "$pasted" || fail "the first row's item was not deleted"

seen=$(mark)
keys_to "$main" F5
wait_for 10 asked_after "$seen" "$(item_page ebay.de "$pasted")" || fail "F5 read nothing"
asked_after "$seen" "item=$typed&" && fail "F5 read the deleted item"

wmctrl -ic "$(window_of "$started")"
wait_for 5 ended "$started" || fail "still running 5 s after its window was closed"
echo "PASS"
