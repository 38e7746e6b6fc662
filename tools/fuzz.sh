#!/usr/bin/env bash
# Builds the fuzz targets of the file readers with clang (libFuzzer, ASan, UBSan) into build-fuzz/ and
# runs each for a fixed time, starting from its seed corpus in fuzz/<target>/corpus/.
#   FUZZ_SECONDS (default 25): time per target.   Targets may be named as arguments (default: all).
# A crash, leak, time-out or sanitizer report fails the run; the input that caused it is kept in
# build-fuzz/artifacts/<target>/ (replay it with: build-fuzz/fuzz_<target> FILE).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-25}
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(ini layout langtable lists form configfile image)
bash tools/build.sh build-fuzz -DHELVION_FUZZ=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo
# The targets' own files, in memory when the machine has /dev/shm; gone however a target ends.
shm=/dev/shm
[ -d "$shm" ] && [ -w "$shm" ] || shm=${TMPDIR:-/tmp}
HELVION_FUZZ_TMP=$(mktemp -d "$shm/helvion-fuzz.XXXXXX")
export HELVION_FUZZ_TMP
trap 'rm -rf "$HELVION_FUZZ_TMP"' EXIT
failed=()
for t in "${targets[@]}"; do
  work=build-fuzz/corpus/$t
  artifacts=build-fuzz/artifacts/$t
  mkdir -p "$work" "$artifacts"
  dict=()
  [ -f "fuzz/$t/$t.dict" ] && dict=(-dict="fuzz/$t/$t.dict")
  echo "fuzz: $t for ${seconds}s"
  if ! "build-fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
      -print_final_stats=1 -artifact_prefix="$artifacts/" "${dict[@]}" "$work" "fuzz/$t/corpus" \
      </dev/null >"build-fuzz/$t.log" 2>&1; then
    tail -n 60 "build-fuzz/$t.log"
    failed+=("$t")
  else
    grep -E '^stat::number_of_executed_units|^stat::new_units_added' "build-fuzz/$t.log" | sed "s/^/fuzz: $t /" || true
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: failed: ${failed[*]} (inputs in build-fuzz/artifacts/)" >&2
  exit 1
fi
