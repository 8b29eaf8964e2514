#!/usr/bin/env bash
# Runs every libFuzzer target for SECONDS each (default 60), at most $TEMPODRIVE_FUZZ_JOBS (default 4) at a
# time, from its seed corpus (tests/fuzz/corpus/<Name>). New inputs go to a scratch corpus under the build
# folder, findings (crash-*, leak-*, timeout-*) to <build>/fuzz-findings/<Name>/. Prints each target's
# executions per second and findings; exit status 1 when any target found something.
#
#   scripts/fuzz.sh 30
#   TEMPODRIVE_FUZZ_BUILD=build-asan scripts/fuzz.sh 600
#
# The targets come from a clang build with -DTEMPODRIVE_FUZZ=ON (see .ci/run).
set -uo pipefail
cd "$(dirname "$0")/.."
SECONDS_EACH=${1:-60}
BUILD=${TEMPODRIVE_FUZZ_BUILD:-build-asan}
JOBS=${TEMPODRIVE_FUZZ_JOBS:-4}
targets=$(find "$BUILD/tests/fuzz" -maxdepth 1 -type f -name 'fuzz_*' -perm -u+x 2>/dev/null | sort)
if [ -z "$targets" ]; then
  echo "fuzz: no targets in $BUILD/tests/fuzz (configure a clang build with -DTEMPODRIVE_FUZZ=ON)" >&2
  exit 2
fi
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

run_one() {
  local exe=$1 name
  name=$(basename "$exe")
  name=${name#fuzz_}
  local work="$BUILD/fuzz-work/$name" findings="$BUILD/fuzz-findings/$name"
  mkdir -p "$work" "$findings"
  "$exe" -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -artifact_prefix="$findings/" -print_final_stats=1 "$work" "tests/fuzz/corpus/$name" \
    >"$work.log" 2>&1
  local runs rate found
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work.log" | grep -o '[0-9]*$' | tail -1)
  found=$(find "$findings" -type f | wc -l)
  rate=$(( ${runs:-0} / (SECONDS_EACH > 0 ? SECONDS_EACH : 1) ))
  printf 'fuzz: %-22s %10s runs  %7s exec/s  %s findings\n' "$name" "${runs:-0}" "$rate" "$found"
  [ "$found" -eq 0 ]
}

status=0
pids=()
for exe in $targets; do
  run_one "$exe" &
  pids+=($!)
  if [ ${#pids[@]} -ge "$JOBS" ]; then
    wait "${pids[0]}" || status=1
    pids=("${pids[@]:1}")
  fi
done
for pid in "${pids[@]}"; do
  wait "$pid" || status=1
done
exit $status
