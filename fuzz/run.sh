#!/usr/bin/env bash
# Builds the fuzzers of the readers of outside text and runs each for a while.
#
#   bash fuzz/run.sh SECONDS [TARGET...]      e.g. bash fuzz/run.sh 30
#                                                  bash fuzz/run.sh 3600 fuzz_passport
#   options before SECONDS: -B DIR   the build folder (default build-fuzz/ in the tree,
#                                    or $TOPO_FUZZ_BUILD)
#                           -j N     fuzzers run at once (default: the number of cores)
#
# Each fuzzer runs on a copy of its seed corpus fuzz/corpus/<target>/ in DIR/runs/<target>/
# (the committed corpus never grows by itself); what it finds is left there under
# artifacts/ with the log. One line per fuzzer; the exit status is 1 when any found a
# crash, a leak, a timeout or an excess of memory. The runs start from a fixed seed, so
# that a short run finds the same as the last one did; TOPO_FUZZ_SEED=0 takes a fresh
# random seed for every run (for long runs), another number that seed.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)

build=${TOPO_FUZZ_BUILD:-$root/build-fuzz}
jobs=$(nproc 2>/dev/null || echo 4)
while (($# > 0)); do
  case $1 in
    -B) build=$2; shift 2 ;;
    -B*) build=${1#-B}; shift ;;
    -j) jobs=$2; shift 2 ;;
    -j*) jobs=${1#-j}; shift ;;
    *) break ;;
  esac
done
if (($# < 1)) || ! [[ $1 =~ ^[0-9]+$ ]]; then
  awk 'NR > 1 && /^#/ { sub(/^# ?/, ""); print; next } NR > 1 { exit }' "$0" >&2
  exit 2
fi
seconds=$1
shift
mkdir -p "$build"
build=$(cd "$build" && pwd)

cxx=
for c in clang++ clang++-14; do
  if command -v "$c" >/dev/null; then cxx=$(command -v "$c"); break; fi
done
if [ -z "$cxx" ]; then
  echo "fuzz: clang++ not found (Debian: apt-get install clang libclang-rt-14-dev)" >&2
  exit 2
fi

log=$build/configure.log
cmake -S "$here" -B "$build" -DCMAKE_CXX_COMPILER="$cxx" >"$log" 2>&1 || { cat "$log"; exit 2; }
cmake --build "$build" -j"$jobs" >"$build/build.log" 2>&1 || { tail -n 60 "$build/build.log"; exit 2; }

targets=("$@")
if ((${#targets[@]} == 0)); then
  for f in "$build"/bin/fuzz_*; do [ -x "$f" ] && targets+=("$(basename "$f")"); done
fi
for t in "${targets[@]}"; do
  [ -x "$build/bin/$t" ] || { echo "fuzz: no fuzzer $t in $build/bin" >&2; exit 2; }
done

dictOf() {
  case $1 in
    fuzz_rtf_list | fuzz_layer_codes) echo "$here/dict/rtf.dict" ;;
    fuzz_nomen | fuzz_nomen_local) echo "$here/dict/nomen.dict" ;;
    fuzz_numbers) echo "$here/dict/numbers.dict" ;;
    *) echo "$here/dict/lines.dict" ;;
  esac
}

# The longest input of each reader: enough for its real inputs, not the few hundred
# bytes that libFuzzer would otherwise keep to. The files (lists, passports, libraries)
# are a few kilobytes to a few megabytes, of which 64 KiB reach every branch of the
# readers; a residual file holds at most 148 bytes, a nomenclature or a number typed into
# a field a few dozen characters, with room to spare for the refusals of longer ones.
# The whole length is open from the start (-len_control=0): growing it step by step would
# keep a run of half a minute at a few hundred bytes.
maxLenOf() {
  case $1 in
    fuzz_residual | fuzz_nomen | fuzz_nomen_local) echo 1024 ;;
    fuzz_numbers) echo 4096 ;;
    *) echo 65536 ;;
  esac
}

seed=${TOPO_FUZZ_SEED:-1}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
[ -f "$root/.ci/lsan.supp" ] && export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/.ci/lsan.supp:print_suppressions=0}
export QT_QPA_PLATFORM=offscreen

# The readers' scratch files, written again for every input, live in memory where there is
# a memory file system; what a crash leaves there goes at the end.
mkdir -p "$build/runs"
tmpBase=$build/runs
[ -d /dev/shm ] && [ -w /dev/shm ] && tmpBase=/dev/shm
scratch=$(mktemp -d "$tmpBase/topo-fuzz.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

runOne() {  # runOne TARGET: fuzzes it in its run folder, leaves its status there
  local t=$1 dir=$build/runs/$1
  rm -rf "$dir"
  mkdir -p "$dir/corpus" "$dir/artifacts" "$scratch/$t"
  [ -d "$here/corpus/$t" ] && cp -R "$here/corpus/$t/." "$dir/corpus/"
  local dict=() status=0
  [ -f "$(dictOf "$t")" ] && dict=(-dict="$(dictOf "$t")")
  TMPDIR=$scratch/$t "$build/bin/$t" -max_total_time="$seconds" -seed="$seed" -timeout=10 -rss_limit_mb=2048 \
    -max_len="$(maxLenOf "$t")" -len_control=0 \
    -print_final_stats=1 -artifact_prefix="$dir/artifacts/" "${dict[@]}" "$dir/corpus" \
    >"$dir/log" 2>&1 || status=$?
  echo "$status" >"$dir/status"
}

running=0
for t in "${targets[@]}"; do
  if ((running >= jobs)); then
    wait -n || true
    running=$((running - 1))
  fi
  runOne "$t" &
  running=$((running + 1))
done
wait || true

found=0
for t in "${targets[@]}"; do
  dir=$build/runs/$t
  status=$(cat "$dir/status" 2>/dev/null || echo 99)
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$dir/log" | tail -n 1)
  items=$(find "$dir/corpus" -type f | wc -l)
  artifact=$(find "$dir/artifacts" -type f | head -n 1)
  if [ "$status" = 0 ] && [ -z "$artifact" ]; then
    printf '%-18s ok     %s runs in %s s, corpus %s\n' "$t" "${runs:-?}" "$seconds" "$items"
  else
    found=1
    what=$(grep -a -m1 -E 'FUZZ FINDING|ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error|SUMMARY' "$dir/log" ||
      echo "exit status $status")
    printf '%-18s FOUND  %s\n%-18s        input %s, log %s\n' "$t" "$what" "" "${artifact:-none}" "$dir/log"
  fi
done
exit "$found"
