#!/usr/bin/env bash
# gavelon-inspect refresh --api, budget and search against sample-ebay: the item is read from the
# Browse API, a 429 says the day's calls are spent, a quota is counted down and reported by
# getRateLimits, searches give the same matches from the API and the search pages, and neither
# the secret nor a token shows in any line either program writes.
set -euo pipefail
server=$1
inspect=$2
export GAVELON_EBAY_CLIENT_ID=$3
export GAVELON_EBAY_CLIENT_SECRET=$4
output=$(mktemp)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -f "$output" "$output".*' EXIT

# Starts sample-ebay with the given options; its port in $port.
start() {
    local log=$1
    shift
    # Made here, not by the server's redirection, so that the first look finds the file.
    : >"$log"
    "$server" "$@" >"$log" 2>&1 &
    pids+=($!)
    port=""
    for _ in $(seq 100); do
        port=$(sed -n 's/^sample-ebay listening on 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$log")
        [ -n "$port" ] && break
        sleep 0.05
    done
    [ -n "$port" ] || { echo "no port printed"; cat "$log"; exit 1; }
}

unset http_proxy https_proxy HTTP_PROXY HTTPS_PROXY all_proxy ALL_PROXY
start "$output.server"
export GAVELON_EBAY_API=http://127.0.0.1:$port
"$inspect" refresh 200000000002 --site 14 --api >"$output.read"
grep -q '"ItemName":"Pocket Watch"' "$output.read"
grep -q '"ok":true' "$output.read"
grep -q '"source":"api"' "$output.read"
grep -q '"CurrencyUnit":"GBP"' "$output.read"
grep -q '"api_outcome":"item unknown"' <("$inspect" refresh 123 --api)

# The same search through the API and through the pages (sample-ebay as the pages' proxy): the
# tin robot ends within the hour; the tin soldier is under 10.00.
"$inspect" search tin --api --ending-within 1 >"$output.search.api"
grep -q '^\[{"auction":true,"bid":18.0,"bids":[0-9]*,"currency":"USD",' "$output.search.api"
grep -q '"item":"200000000005"' "$output.search.api"
[ "$(grep -o '"item"' "$output.search.api" | wc -l)" -eq 1 ]
http_proxy=http://127.0.0.1:$port "$inspect" search tin --ending-within 1 >"$output.search.page"
grep -q '"item":"200000000005".*"source":"page"' "$output.search.page"
[ "$(grep -o '"item"' "$output.search.page" | wc -l)" -eq 1 ]
"$inspect" search tin --api --max-price 10 | grep -q '^\[{.*"item":"200000000013".*}\]$'
http_proxy=http://127.0.0.1:$port "$inspect" search zinnsoldat --site 7 --max-price 10 |
    grep -q '"currency":"EUR".*"item":"200000000013"'
"$inspect" search 'no such thing' --api | grep -qx '\[\]'

start "$output.limited" --api-answer 429
GAVELON_EBAY_API=http://127.0.0.1:$port "$inspect" refresh 200000000002 --api >"$output.limited.read"
grep -q '"api_outcome":"calls spent"' "$output.limited.read"
grep -q '"ok":false' "$output.limited.read"
GAVELON_EBAY_API=http://127.0.0.1:$port "$inspect" budget >"$output.limited.budget"
grep -q '"remaining":0,"reset":"[0-9-]*T0[78]:00:00Z","spent":true' "$output.limited.budget"

# Two calls of a quota of three: one left; the fourth call is refused.
start "$output.quota" --api-quota 3
export GAVELON_EBAY_API=http://127.0.0.1:$port
"$inspect" refresh 200000000002 --api >/dev/null
"$inspect" refresh 200000000002 --api >/dev/null
"$inspect" budget >"$output.quota.budget"
grep -q '"api_outcome":"read","limit":3,"ok":true,"remaining":1,' "$output.quota.budget"
"$inspect" refresh 200000000002 --api | grep -q '"api_outcome":"read"'
"$inspect" refresh 200000000002 --api | grep -q '"api_outcome":"calls spent"'
"$inspect" budget | grep -q '"remaining":0,"reset":"[0-9-]*T0[78]:00:00Z","spent":true'

GAVELON_EBAY_CLIENT_SECRET= "$inspect" refresh 200000000002 --api 2>/dev/null && exit 1

grep -q 'POST http://127.0.0.1:[0-9]*/identity/v1/oauth2/token -> 200' "$output.server"
grep -q 'GET http://127.0.0.1:[0-9]*/buy/browse/v1/item/get_item_by_legacy_id?legacy_item_id=200000000002 -> 200' "$output.server"
if grep -r -l -F -e "$GAVELON_EBAY_CLIENT_SECRET" -e 't^sample' "$output".*; then
    echo "the secret or a token was written"
    exit 1
fi
