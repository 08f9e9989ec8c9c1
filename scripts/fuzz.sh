#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time (default 60 s each),
# first over its kept regression inputs, then from its seed corpus. A crash is kept under
# tests/fuzz/regressions/<target>/ so that every later run tries it again.
#   usage: scripts/fuzz.sh [SECONDS_PER_TARGET]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
bash scripts/install-deps.sh clang libclang-rt-14-dev
cmake --preset fuzz >/dev/null
targets=$(ls tests/fuzz/*_fuzz.cpp | xargs -n1 basename | sed 's/\.cpp$//')
cmake --build --preset fuzz -j "$(nproc)" --target $targets

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work
status=0
for target in $targets; do
    binary=build/fuzz/tests/fuzz/$target
    seeds=tests/fuzz/corpus/$target
    kept=tests/fuzz/regressions/$target
    mkdir -p "$work/$target" "$kept"
    mapfile -t inputs < <(find "$kept" -type f ! -name '.*')
    if [ ${#inputs[@]} -gt 0 ]; then
        echo "== $target: ${#inputs[@]} kept regression inputs"
        "$binary" "${inputs[@]}" || status=1
    fi
    echo "== $target: fuzzing for $seconds s"
    if ! "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
            -artifact_prefix="$work/$target-" -print_final_stats=1 \
            "$work/$target" "$seeds" 2>"$work/$target.log"; then
        status=1
        cp "$work/$target"-* "$kept"/ 2>/dev/null || true
        tail -40 "$work/$target.log"
        echo "crashing input kept in $kept"
    fi
    grep -E 'stat::number_of_executed_units|stat::new_units_added' "$work/$target.log" || true
done
if [ $status -eq 0 ]; then echo "1 passed, 0 failed"; else echo "0 passed, 1 failed"; fi
exit $status
