#!/usr/bin/env bash
# Starts sample-ebay on a free port, asks it as a proxy for an item page and the time page, and
# stops it with SIGTERM: it must print its port and each request, and exit cleanly.
set -euo pipefail
server=$1
output=$(mktemp)
trap 'rm -f "$output"' EXIT

"$server" >"$output" 2>&1 &
pid=$!
port=""
for _ in $(seq 100); do
    port=$(sed -n 's/^sample-ebay listening on 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$output")
    [ -n "$port" ] && break
    sleep 0.05
done
[ -n "$port" ] || { echo "no port printed"; cat "$output"; kill "$pid"; exit 1; }

export http_proxy=http://127.0.0.1:$port
unset no_proxy NO_PROXY
item=$(curl -sf 'http://cgi.ebay.com/ws/eBayISAPI.dll?ViewItem&item=200000000001&rd=1')
grep -q '<title>Brass Lamp - eBay (item 200000000001 end time ' <<<"$item"
time_page=$(curl -sf 'http://cgi.ebay.co.uk/ws/eBayISAPI.dll?EbayTime')
grep -q '<b>eBay UK</b>' <<<"$time_page"

kill -TERM "$pid"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || { echo "exit status $status"; cat "$output"; exit 1; }
grep -q '^GET http://cgi.ebay.com/ws/eBayISAPI.dll?ViewItem&item=200000000001&rd=1 -> 200 ' "$output"
grep -q '^GET http://cgi.ebay.co.uk/ws/eBayISAPI.dll?EbayTime -> 200 ' "$output"
grep -q '^sample-ebay stopped$' "$output"
