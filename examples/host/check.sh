#!/usr/bin/env bash
# Installs a built tree into a scratch prefix, moves the prefix, builds examples/host
# against the package found there, runs it and checks its picture: ink in every
# symbol's cell, and every pixel as the project's own canvas (QtCanvas, in the build's
# example_reference) draws the same calls.
#
#   bash examples/host/check.sh BUILD_DIR [SCRATCH_DIR]
#
# Quiet on success; on failure says what failed, shows the log and exits non-zero.
# Without SCRATCH_DIR a temporary folder is used and removed afterwards.
set -uo pipefail

if (($# < 1 || $# > 2)); then
  echo "usage: bash examples/host/check.sh BUILD_DIR [SCRATCH_DIR]" >&2
  exit 2
fi
src=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "$1" 2>/dev/null && pwd) || { echo "check.sh: no build folder $1" >&2; exit 2; }
if (($# == 2)); then
  mkdir -p "$2" && scratch=$(cd "$2" && pwd) || { echo "check.sh: no scratch folder $2" >&2; exit 2; }
  rm -rf "$scratch/prefix" "$scratch/moved" "$scratch/example"
else
  scratch=$(mktemp -d "${TMPDIR:-/tmp}/topokit-check.XXXXXX") || exit 2
  trap 'rm -rf "$scratch"' EXIT
fi
log=$scratch/check.log
: >"$log"

fail() {
  echo "check.sh: $1" >&2
  if [ -s "$log" ]; then
    echo "---- log" >&2
    tail -n 60 "$log" >&2
  fi
  exit 1
}
run() {  # run STEP COMMAND...: the command's output goes to the log
  local step=$1
  shift
  echo "== $step: $*" >>"$log"
  "$@" >>"$log" 2>&1 || fail "$step failed"
}

run "install" cmake --install "$build" --prefix "$scratch/prefix"

# What the package holds, and nothing else: no tests, benchmarks or other tools.
expected=$(
  {
    echo bin/topohost
    for p in Pointsigns Pathsigns Sheetdialogs Screensigns Reliefgrid Geocalc; do
      echo "lib/topokit/$p.so"
    done
    for h in "$src"/include/topokit/*.h; do echo "include/topokit/$(basename "$h")"; done
    echo include/topokit/version.h
    for f in topokitConfig.cmake topokitConfigVersion.cmake topokitTargets.cmake; do
      echo "lib/cmake/topokit/$f"
    done
  } | sort
)
installed=$(cd "$scratch/prefix" && find . -type f -o -type l | sed 's|^\./||' | sort)
if [ "$installed" != "$expected" ]; then
  {
    echo "installed (<) against expected (>):"
    diff <(echo "$installed") <(echo "$expected")
  } >>"$log"
  fail "the install holds other files than the package"
fi

# The package finds its plug-ins relative to itself, so the prefix can move: the
# example loads them from the moved prefix or not at all.
mv "$scratch/prefix" "$scratch/moved" || fail "cannot move the prefix"
prefix=$scratch/moved

run "configure the example" cmake -S "$src/examples/host" -B "$scratch/example" \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_BUILD_TYPE=Release
run "build the example" cmake --build "$scratch/example" -j2

export QT_QPA_PLATFORM=offscreen
png=$scratch/symbols.png
run "run the example" "$scratch/example/example_host" "$png"
[ -s "$png" ] || fail "the example wrote no picture"
run "check the picture" "$scratch/example/example_host" --check "$png"
[ -x "$build/bin/example_reference" ] || fail "the build has no bin/example_reference"
reference=$scratch/reference.png
run "draw the same on QtCanvas" "$build/bin/example_reference" "$prefix/lib/topokit" "$reference"
run "compare with QtCanvas" "$scratch/example/example_host" --compare "$png" "$reference"
grep -a '^topokit ' "$log" | tail -n 1
echo "check.sh: installed, moved, built the example host against the package; every symbol it drew holds ink, and its canvas draws as QtCanvas does, pixel for pixel"
exit 0
