#!/usr/bin/env bash
# Cuts the page readers' fuzz seeds out of the test fixtures: the stretches around each page's
# title and around the first place of each marker the readers look for, in page order, one or
# two of them to a seed of at most 1 KiB. libFuzzer takes its longest input from its seeds, and
# whole pages of up to 800 KB made it run a few hundred times in 20 s. fuzz/cut-seeds.sh;
# writes fuzz/seeds/pages.
set -euo pipefail
cd "$(dirname "$0")/.."
out=fuzz/seeds/pages
# Bytes kept before and after the start of each marker, and the most bytes of a seed; fuzz.sh
# gives the readers no longer inputs than that and the two bytes of their choices.
before=24
after=480
most=1020

markers=(
    '<title'
    # the classic layout
    'invalid item' 'DetailsCurrentBidValue' 'reserve' 'Price:</span></td><td nowrap'
    '>purchases</a>' 'ViewBids' 'feedBackScoreDiv0' 'feedbackPercentage3'
    'PayPal account required' 'Quantity:</span></td>' '<div id="ship_1">'
    'viShipSectdLeftBorder' 'ViewFeedback&amp;userid=' 'id="DetailsHighBidder"'
    # the current ("v4") layout
    'id="v4-' 'has been removed' 'bid:</td>' 'buy it now:</td>' '>purchased</span>'
    'vi-is-teq' 'ssPageName=VIP:feedback' 'positive feedback:' 'quantity:</td>'
    'fshippingCost' 'vi-is-tese' 'seller='
    # today's layout
    'x-item-title__mainTitle' 'x-bid-price' 'x-bin-price' 'x-bid-count'
    'x-quantity__availability' 'ux-labels-values--shipping'
    'x-sellercard-atf__info__about-seller' 'x-sellercard-atf__about-seller'
    'x-sellercard-atf__data-item' 'application/ld+json' '"@type":"Product"' '"shippingRate":'
    '"endDate":' '"bidCount":' '"reservePriceMet":' '"sellerUserName":'
)

rm -rf "$out"
mkdir -p "$out"
for page in tests/fixtures/*.html; do
    name=$(basename "$page" .html)
    if [ "$(wc -c <"$page")" -le "$most" ]; then
        cp "$page" "$out/$name.html"
        continue
    fi
    offsets=$(for marker in "${markers[@]}"; do
        { grep -boiF -- "$marker" "$page" || true; } | head -1 | cut -d: -f1
    done | sort -nu)
    cut=0
    seed=0
    size=$most
    for offset in $offsets; do
        start=$((offset > before ? offset - before : 0))
        start=$((start > cut ? start : cut))
        end=$((offset + after))
        [ "$end" -gt "$start" ] || continue
        if [ $((size + end - start)) -gt "$most" ]; then
            seed=$((seed + 1))
            size=0
        fi
        dd if="$page" iflag=skip_bytes,count_bytes skip="$start" count=$((end - start)) \
            status=none >>"$out/$name-$seed.html"
        size=$((size + end - start))
        cut=$end
    done
done
wc -c "$out"/*.html | tail -n 1
