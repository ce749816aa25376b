#!/usr/bin/env bash
# Cuts the page readers' fuzz seeds out of the test fixtures: the stretches around each page's
# title and around the first place of each marker the readers look for, in page order, one or
# two of them to a seed of at most 1 KiB. libFuzzer takes its longest input from its seeds, and
# whole pages of up to 800 KB made it run a few hundred times in 20 s. The search pages are cut
# card by card: a seed is one card's start tag and the stretches around its classes.
# fuzz/cut-seeds.sh; writes fuzz/seeds/pages and fuzz/seeds/search.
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
    [[ "$name" == *search* ]] && continue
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

# Search cards: every eighth card of each real search page from its start tag on, with the stretch
# after each class the card reader looks for (its first place in the card; each attribute
# row) and the start of its tag before it, up to 2 KiB a card.
search_out=fuzz/seeds/search
search_markers='s-card__caption|s-card__title|s-card__price|s-card__attribute-row|s-card__time|'\
'su-card-container__attributes__secondary|s-item__caption|s-item__title|s-item__price|'\
's-item__bids|s-item__time|s-item__seller-info-text|/itm/'
card_tag=320
card_before=80
card_after=200
search_most=2040
rm -rf "$search_out"
mkdir -p "$search_out"
for page in tests/fixtures/*search*.html; do
    name=$(basename "$page" .html)
    # Of the small hand-made pages every card.
    every=8
    [ "$(wc -c <"$page")" -le 16384 ] && every=1
    # Offsets of card starts (C) and of the markers (M), in page order.
    { grep -boE '<li [^>]*class="?s-(card|item)[ ">]' "$page" | sed 's/:.*/ C/'
      grep -boE "$search_markers" "$page" | sed -E 's/^([0-9]+):(.*)$/\1 \2/'; } |
        sort -n -k1,1 |
        awk -v tag="$card_tag" -v before="$card_before" -v after="$card_after" -v most="$search_most" -v every="$every" '
            $2 == "C" { card++; seen_count = 0; delete seen
                        keep = (every == 1 || card % every == 3); used = 0; last = -1
                        if (keep) { print card, $1, tag; used = tag; last = $1 + tag } next }
            keep && ($2 == "s-card__attribute-row" || !($2 in seen)) {
                seen[$2] = 1
                start = $1 - before > last ? $1 - before : last
                if (used + ($1 + after - start) > most || $1 + after <= start) next
                print card, start, $1 + after - start; used += $1 + after - start
                last = $1 + after }' |
        while read -r card start length; do
            dd if="$page" iflag=skip_bytes,count_bytes skip="$start" count="$length" \
                status=none >>"$search_out/$name-card$card.html"
        done
done
wc -c "$search_out"/*.html | tail -n 1
