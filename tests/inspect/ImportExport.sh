#!/usr/bin/env bash
# gavelon-inspect import and export on a database of its own: a file's items added once, with
# their notes and groups, the lines that name none counted, and the list printed back.
set -euo pipefail
inspect=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

printf '200000000001, https://www.ebay.co.uk/itm/200000000002\nlamp (the 2037 one)\n200000000003\n0200000000003\n' >"$folder/plain.txt"
printf 'Item Number,Note,My Max,Group\r\n200000000004,"say ""hi"", then\n=wait","12.5",Lamps\r\n' \
    >"$folder/exported.csv"

check() {
    local got=$1 want=$2
    if [[ "$got" != *"$want"* ]]; then
        echo "expected $want in: $got" >&2
        exit 1
    fi
}

check "$("$inspect" import "$folder" "$folder/plain.txt")" '{"added":3,"already":0,"bad_maximums":0,"rejected":1}'
check "$("$inspect" import "$folder" "$folder/plain.txt")" '{"added":0,"already":3,"bad_maximums":0,"rejected":1}'
check "$("$inspect" import "$folder" "$folder/exported.csv")" '{"added":1,"already":0,"bad_maximums":0,"rejected":0}'

csv=$("$inspect" export "$folder")
check "$csv" 'Item Number,Item Name,Site,End Time,End Time (UTC),'
check "$csv" '200000000004,'
check "$csv" ',12.5,"say ""hi"", then'
check "$csv" 'Lamps'
json=$("$inspect" export "$folder" --format json)
check "$json" '"My Max": 12.5'
check "$json" '"Note": "say \"hi\", then\n=wait"'

# A file that is not text changes nothing.
printf '\x00\x01\x02' >"$folder/binary.bin"
if "$inspect" import "$folder" "$folder/binary.bin" 2>"$folder/error"; then
    echo "a binary file was imported" >&2
    exit 1
fi
check "$(cat "$folder/error")" 'nothing was imported'
check "$("$inspect" import "$folder" "$folder/plain.txt")" '{"added":0,"already":3,"bad_maximums":0,"rejected":1}'

# A JSON file nested 50,000 deep is refused with a message, not a crash, and changes nothing.
{ head -c 50000 /dev/zero | tr '\0' '['; head -c 50000 /dev/zero | tr '\0' ']'; } >"$folder/deep.json"
status=0
"$inspect" import "$folder" "$folder/deep.json" 2>"$folder/error" || status=$?
if [[ $status -ne 1 ]]; then
    echo "a deeply nested file ended with status $status" >&2
    exit 1
fi
check "$(cat "$folder/error")" 'nests deeper than 32 levels; nothing was imported'
check "$("$inspect" import "$folder" "$folder/plain.txt")" '{"added":0,"already":3,"bad_maximums":0,"rejected":1}'

# A damaged list file is refused by every command that reads it, with its path and why, and
# stays as it is.
damaged=$(mktemp -d)
trap 'rm -rf "$folder" "$damaged"' EXIT
head -c 3000 "$folder/Gavelon.db" >"$damaged/Gavelon.db"
cp "$damaged/Gavelon.db" "$folder/damaged-copy"
for command in "db $damaged" "export $damaged" "export $damaged --format json" \
    "import $damaged $folder/plain.txt" "history $damaged 200000000001"; do
    # shellcheck disable=SC2086
    if "$inspect" $command >"$damaged/out" 2>"$damaged/error"; then
        echo "gavelon-inspect $command read a damaged file: $(cat "$damaged/out")" >&2
        exit 1
    fi
    check "$(cat "$damaged/error")" "the watch list file $damaged/Gavelon.db cannot be read: it is damaged"
    [ ! -s "$damaged/out" ] || { echo "gavelon-inspect $command printed a list" >&2; exit 1; }
done
cmp "$damaged/Gavelon.db" "$folder/damaged-copy"
[ "$(ls "$damaged")" = "$(printf 'Gavelon.db\nerror\nout')" ] || {
    echo "files were made beside the damaged one: $(ls "$damaged")" >&2
    exit 1
}
