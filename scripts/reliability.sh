#!/usr/bin/env bash
# The reliability run: fuzzes each target for SECONDS (default 60), runs the fault tests and
# the soak (2,000 items, ten refresh cycles), and every test program once under Valgrind's
# memcheck. Ends with one table of the figures; fails when anything was found.
# reliability.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
bash scripts/deps.sh valgrind
export QT_QPA_PLATFORM=offscreen
out=build-reliability
rm -rf "$out"
mkdir -p "$out"
status=0

echo "== fuzzing, $seconds s per target"
bash scripts/fuzz.sh "$seconds" || status=1

echo "== build"
bash scripts/build.sh build -DGAVELON_WERROR=ON

# run_cases LABEL PROGRAM [FILTER]: one GoogleTest program's cases; "LABEL<tab>tried<tab>passed".
run_cases() {
    local json="$out/$1.json"
    "$2" --gtest_filter="${3:-*}" --gtest_output="json:$json" >"$out/$1.log" 2>&1 || status=1
    local tried failed
    tried=$(grep -m1 -o '"tests": [0-9]*' "$json" | grep -o '[0-9]*$')
    failed=$(grep -m1 -o '"failures": [0-9]*' "$json" | grep -o '[0-9]*$')
    printf 'fault cases: %s\t%s tried\t%s passed\n' "$1" "$tried" "$((tried - failed))" \
        >>"$out/faults.tsv"
}

echo "== fault tests"
: >"$out/faults.tsv"
run_cases "database file" build/tests/faults/fault_storage_tests
run_cases "database file moved or replaced" build/tests/store/store_tests '*Moved*:*Replaced*'
run_cases "database file locked or refusing" build/tests/store/store_tests \
    '*WaitingWrite*:*DeleteSeveral*:*LockedFile*'
run_cases "database from Windows or a root run" build/tests/store/store_tests \
    '*Windows*:*RootMade*'
run_cases "network and clock" build/tests/faults/fault_network_tests
run_cases "downloads cut, stalled, trickling, redirected" build/tests/net/net_agent_tests \
    '*FailedTransfer*:*Stalled*:*Trickling*:*AfterARedirect*'
cat "$out/faults.tsv"

echo "== soak"
GAVELON_SOAK_REPORT="$out/soak.txt" build/tests/soak/soak_tests >"$out/soak.log" 2>&1 || {
    status=1
    tail -n 30 "$out/soak.log"
}
read -r soak_items soak_cycles rss_second rss_last <"$out/soak.txt" || true

echo "== the test programs under Valgrind's memcheck"
programs=$(ctest --test-dir build -N -V | sed -n 's/.*Test command: \(\/[^ ]*\/tests\/[^ ]*\).*/\1/p' |
    sort -u)
suppressions=$PWD/scripts/valgrind.supp
reported=0
count=0
for program in $programs; do
    count=$((count + 1))
    name=$(basename "$program")
    echo "-- $name"
    # The soak's own size is for the figures above; here a small one shows its leaks.
    if ! (cd "$(dirname "$program")" &&
        GAVELON_SOAK_ITEMS=50 GAVELON_SOAK_CYCLES=3 valgrind -q --error-exitcode=99 \
            --leak-check=full --errors-for-leak-kinds=definite,indirect \
            --suppressions="$suppressions" "$program") \
        >"$out/valgrind-$name.log" 2>&1; then
        reported=$((reported + 1))
        status=1
        grep -m 40 '==[0-9]*==' "$out/valgrind-$name.log" || tail -n 40 "$out/valgrind-$name.log"
    fi
done

echo
echo "== reliability figures"
{
    printf 'check\tfigure\tresult\n'
    tail -n +2 build-fuzz/summary.tsv |
        while IFS=$'\t' read -r target executions findings; do
            printf 'fuzz %s\t%s executions\t%s findings\n' "$target" "$executions" "$findings"
        done
    cat "$out/faults.tsv"
    printf 'soak\t%s items, %s cycles\tresident %s KiB after cycle 2, %s KiB after cycle %s\n' \
        "${soak_items:-?}" "${soak_cycles:-?}" "${rss_second:-?}" "${rss_last:-?}" \
        "${soak_cycles:-?}"
    printf 'valgrind memcheck\t%s test programs\t%s with reports\n' "$count" "$reported"
} | column -t -s $'\t'
exit "$status"
