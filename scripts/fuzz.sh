#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for SECONDS (default 60), seeded from
# the test fixtures; the page readers and the body decoding from the cuts of them in
# fuzz/seeds/pages, the search page reader from the cards cut in fuzz/seeds/search (both made by
# fuzz/cut-seeds.sh). Prints, per target, the executions and what was
# found; fails when anything was. fuzz.sh [SECONDS]
# Everything stays in build-fuzz: the growing corpora (corpus/), the seeds made from the
# fixtures (seeds/), the logs (logs/), the inputs that failed (findings/) and summary.tsv.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
out=build-fuzz
fixtures=tests/fixtures
# The targets seeded from the page cuts, and their longest input: the largest cut (1020 bytes)
# and its two choice bytes fit. Each run costs about what its input's length does: whole pages
# made them a thousand times dearer.
page_targets=(fuzz_title fuzz_details_classic fuzz_details_current fuzz_details_today
              fuzz_item_page fuzz_decode_body)
page_max_len=1024
# The search page reader's seeds are cards cut to their classes' stretches, at most 2040 bytes,
# and the site byte: whole cards of about 10 KB made it run ten times fewer.
search_max_len=2048
targets=(fuzz_date_time fuzz_split_price fuzz_title fuzz_details_classic fuzz_details_current
         fuzz_details_today fuzz_item_page fuzz_decode_body fuzz_http_date fuzz_browse_item
         fuzz_api_answers fuzz_import fuzz_search_page fuzz_sold_statistics)

cmake -S . -B "$out" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DGAVELON_FUZZ=ON -DGAVELON_WERROR=ON -DGAVELON_BUILD_BENCH=OFF >/dev/null
cmake --build "$out" -j"$(nproc)" --target gavelon_fuzzers

# seed TARGET NAME [SUFFIX]: stdin, then the bytes SUFFIX (printf escapes), as one seed. The
# targets take their choices (pattern, site, flags) from the input's last bytes.
seed() {
    local dir=$out/seeds/$1
    mkdir -p "$dir"
    { cat; printf "${3:-}"; } >"$dir/$2"
}

rm -rf "$out/seeds"
# A Browse API item answer with every fact the mapping reads, and an HTTP date.
printf '%s' '{"legacyItemId":"200000000001","title":"Brass Lamp","buyingOptions":["AUCTION","FIXED_PRICE"],"currentBidPrice":{"value":"45.50","currency":"USD"},"price":{"value":"90.00","currency":"USD"},"bidCount":12,"reservePriceMet":true,"itemEndDate":"2026-04-15T01:50:04.000Z","shippingOptions":[{"shippingCost":{"value":"8.50","currency":"USD"}}],"seller":{"username":"brass_collector","feedbackScore":1523,"feedbackPercentage":"99.8"},"estimatedAvailabilities":[{"estimatedAvailableQuantity":3}]}' |
    seed fuzz_browse_item item
printf '%s' 'Wed, 15 Apr 2026 01:50:04 GMT' | seed fuzz_browse_item date
# A search answer and a getRateLimits answer, as the sample eBay gives them.
printf '%s' '{"href":"x","total":2,"limit":100,"offset":0,"itemSummaries":[{"legacyItemId":"200000000005","title":"Tin Robot","buyingOptions":["AUCTION"],"currentBidPrice":{"value":"18.00","currency":"USD"},"bidCount":3,"itemEndDate":"2026-12-16T18:10:00.000Z","seller":{"username":"toybox"}},{"legacyItemId":"7","price":{"value":"1","currency":"EUR"}}]}' |
    seed fuzz_api_answers search
printf '%s' '{"rateLimits":[{"apiContext":"buy","apiName":"browse","apiVersion":"v1","resources":[{"name":"buy.browse","rates":[{"limit":5000,"remaining":3210,"reset":"2026-12-17T08:00:00.000Z","timeWindow":86400}]}]}]}' |
    seed fuzz_api_answers rate-limits
for cut in fuzz/seeds/pages/*.html; do
    name=$(basename "$cut" .html)
    for target in fuzz_details_classic fuzz_details_current fuzz_details_today fuzz_item_page; do
        seed "$target" "$name" <"$cut"
    done
    # Site rows: 0 United States, 7 Germany, 14 United Kingdom; the byte before picks computeTime.
    for site in 0 7 14; do
        seed fuzz_title "$name-site$site" "\\001\\$(printf %03o "$site")" <"$cut"
    done
    # Bodies: the last byte picks the Content-Encoding (0 none, 1 gzip).
    seed fuzz_decode_body "$name-plain" '\000' <"$cut"
    gzip -c "$cut" | seed fuzz_decode_body "$name-gzip" '\001'
done
for page in "$fixtures"/*.html; do
    name=$(basename "$page" .html)
    # The end times of the titles, with the pattern of their site (0 United States, 1 others).
    end_time=$(sed -nE 's/.*<title>.*\((end time|endet) ([^)]*)\).*<\/title>.*/\2/Ip' "$page")
    printf '%s' "$end_time" | seed fuzz_date_time "$name-us-pattern" '\000'
    printf '%s' "$end_time" | seed fuzz_date_time "$name-site-pattern" '\001'
    { grep -oE '(US \$|\$|&#163;|EUR|GBP) ?[0-9][0-9.,]*' "$page" || true; } | sort -u |
        while read -r price; do
            printf '%s' "$price" |
                seed fuzz_split_price "$name-$(printf '%s' "$price" | md5sum | cut -c1-8)"
        done
done
# Search result cards, the byte after each the site its page is from (0 United States, 6 France,
# 7 Germany, 11 Singapore, 14 United Kingdom).
for cut in fuzz/seeds/search/*.html; do
    name=$(basename "$cut" .html)
    case $name in
        fr-*) site=6 ;; de-*) site=7 ;; sg-*) site=11 ;; uk-*) site=14 ;; *) site=0 ;;
    esac
    seed fuzz_search_page "$name" "\\$(printf %03o "$site")" <"$cut"
done
# What File > Import reads: an exported list as CSV and as JSON, and plain text.
printf 'Item Number,Item Name,Note,My Max,Group,No Alerts\r\n200000000001,Lamp,"say ""hi"",\n=x",12.5,Lamps,yes\r\n' |
    seed fuzz_import export-csv
printf '%s' '[{"Item Number":"200000000001","Note":"brass","My Max":12.5,"Group":"Lamps","No Alerts":true}]' |
    seed fuzz_import export-json
printf '200000000001, https://www.ebay.co.uk/itm/200000000002\nlamp\n' | seed fuzz_import text
# Sold statistics: five cards of 20 bytes (outcome, currency, day, month, price and shipping
# as little-endian doubles): 13.50 and 72.00 sold with 7.00 shipping, 8.00 unsold, one in EUR,
# one live.
{ printf '\001\000\024\006\000\000\000\000\000\000\053\100\000\000\000\000\000\000\034\100\001\000\024\006\000\000\000\000\000\000\122\100\000\000\000\000\000\000\034\100\002\000\023\006\000\000\000\000\000\000'
  printf '\040\100\000\000\000\000\000\000\360\277\001\001\003\001\000\000\000\000\000\000\024\100\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000\100\000\000\000\000\000\000\360\277'; } | seed fuzz_sold_statistics cards
# The three forms of an HTTP Date header.
printf 'Tue, 14 Apr 2026 13:50:04 GMT' | seed fuzz_http_date imf-fixdate
printf 'Tuesday, 14-Apr-26 13:50:04 GMT' | seed fuzz_http_date rfc850
printf 'Tue Apr 14 13:50:04 2026' | seed fuzz_http_date asctime
# The official-time line of the eBay time page, which has no fixture page.
printf 'Sunday, 14 Dec, 2008 13:45:00 PST' | seed fuzz_date_time time-page '\002'
# A pattern of the input's own ("HH p", ended by a backslash and one more byte; last byte 3):
# a pm hour at the top of the int range once overflowed when 12 was added.
printf '%s' 'HH p\;2147483647 pm' | seed fuzz_date_time pm-hour-overflow '\003'

status=0
printf '%s\t%s\t%s\n' target executions findings >"$out/summary.tsv"
for target in "${targets[@]}"; do
    mkdir -p "$out/corpus/$target" "$out/findings/$target" "$out/logs"
    log=$out/logs/$target.log
    limits=()
    [[ " ${page_targets[*]} " == *" $target "* ]] && limits=(-max_len="$page_max_len")
    [ "$target" = fuzz_search_page ] && limits=(-max_len="$search_max_len")
    echo "== $target: $seconds s"
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
        "$out/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        "${limits[@]}" -print_final_stats=1 -artifact_prefix="$out/findings/$target/" \
        "$out/corpus/$target" "$out/seeds/$target" >"$log" 2>&1 || true
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    found=$(find "$out/findings/$target" -type f | wc -l)
    if [ "$found" -gt 0 ] || [ -z "$executions" ]; then
        status=1
        tail -n 40 "$log"
    fi
    printf '%s\t%s\t%s\n' "$target" "${executions:-0}" "$found" >>"$out/summary.tsv"
done

echo
column -t -s $'\t' "$out/summary.tsv"
[ "$status" -eq 0 ] || echo "fuzz: findings in $out/findings (logs in $out/logs)"
exit "$status"
