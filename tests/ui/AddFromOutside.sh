#!/usr/bin/env bash
# Items added from outside the window, on a private X server against sample-ebay: a first start
# with --add starts with its item; a later `gavelon --add` hands an address of eBay Germany and
# a bare number to the running one and exits; the desktop entry's Add from Clipboard action, run
# as its Exec line says, adds the clipboard's item.
#   AddFromOutside.sh GAVELON SAMPLE_EBAY DESKTOP_ENTRY
# Exits 77 (skipped) without Xvfb or the X tools it drives.
set -euo pipefail
program=$1
server=$2
entry=$3
first=200000000011
addressed=200000000012
bare=200000000013
copied=200000000014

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
asked_for() { grep -qF "GET http://cgi.$1/ws/eBayISAPI.dll?ViewItem&item=$2&rd=1 " "$work/sample-ebay.log"; }

start_program --add "$first"
wait_for 20 has_window "$started" || fail "the program showed no window"
wait_for 10 stored_items_are "$first" || fail "the first start's item is not in the database"

"$work/bin/gavelon" --add "https://www.ebay.de/itm/Taschenuhr/$addressed?hash=x" "$bare" \
    >>"$work/gavelon.log" 2>&1 || fail "the second start failed"
wait_for 10 stored_items_are "$first" "$addressed" "$bare" ||
    fail "the handed items are not in the database"
wait_for 10 asked_for ebay.de "$addressed" || fail "the address was not read from its own site"
wait_for 10 asked_for ebay.com "$bare" || fail "the bare number was not read from the site box's"

action=$(sed -n '/^\[Desktop Action AddFromClipboard\]/,/^\[/s/^Exec=//p' "$entry")
[ -n "$action" ] || fail "the desktop entry has no Add from Clipboard action"
printf '%s' "$copied" | xclip -quiet -selection clipboard >"$work/xclip.log" 2>&1 &
pids+=($!)
clipboard_holds() { [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$copied" ]; }
wait_for 5 clipboard_holds || fail "the number did not reach the clipboard"
# The Exec line's program is the copy under test.
PATH=$work/bin:$PATH sh -c "$action" >>"$work/gavelon.log" 2>&1 || fail "the action failed"
wait_for 10 stored_items_are "$first" "$addressed" "$bare" "$copied" ||
    fail "the clipboard's item is not in the database"

wmctrl -ic "$(window_of "$started")"
wait_for 5 ended "$started" || fail "still running 5 s after its window was closed"
echo "PASS"
