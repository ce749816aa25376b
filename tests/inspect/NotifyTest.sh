#!/usr/bin/env bash
# gavelon-inspect notify --test against sample-ebay standing in for ntfy and a webhook: the test
# alert goes through the channels' own code; a plain remote address is refused.
set -euo pipefail
inspect=$1
sample=$2
folder=$(mktemp -d)
"$sample" --port 0 >"$folder/sample.log" 2>&1 &
sample_pid=$!
trap 'kill "$sample_pid" 2>/dev/null; wait "$sample_pid" 2>/dev/null; rm -rf "$folder"' EXIT
unset http_proxy https_proxy HTTP_PROXY HTTPS_PROXY all_proxy ALL_PROXY

for _ in $(seq 100); do
    grep -q 'listening on' "$folder/sample.log" && break
    sleep 0.1
done
port=$(sed -n 's/^sample-ebay listening on 127.0.0.1:\([0-9]*\)$/\1/p' "$folder/sample.log")

check() {
    local got=$1 want=$2
    if [[ "$got" != *"$want"* ]]; then
        echo "expected $want in: $got" >&2
        exit 1
    fi
}

export GAVELON_TEST_TOKEN=tk_made_up_secret
out=$("$inspect" notify --test --ntfy "http://127.0.0.1:$port/ntfy/bids" --token-env GAVELON_TEST_TOKEN)
check "$out" '{"answer":"HTTP 200'
check "$out" '"channel":"ntfy","sent":true}'
out=$("$inspect" notify --test --webhook "http://127.0.0.1:$port/webhook")
check "$out" '"channel":"webhook","sent":true}'
sleep 0.2
log=$(cat "$folder/sample.log")
check "$log" "ntfy received POST /ntfy/bids"
check "$log" "Title: Test alert from Gavelon"
check "$log" "Actions: view, Open auction, https://www.ebay.com/itm/100000000000"
check "$log" "Authorization: (present)"
check "$log" "This is a test"
check "$log" '"test":true'
if [[ "$log$out" == *tk_made_up_secret* ]]; then
    echo "the token was printed" >&2
    exit 1
fi

status=0
out=$("$inspect" notify --test --webhook "http://192.0.2.10/hook") || status=$?
check "$out" '"sent":false'
check "$out" 'refused'
[[ $status -eq 1 ]] || { echo "a refused test exited $status" >&2; exit 1; }

