#!/usr/bin/env bash
# The table of the symbols along lines and the sheet maths, from one run of each
# benchmark: every linear print symbol (walker_bench, marks_bench) and every screen symbol
# (screen_bench) on sets of distinct rivers, zigzags and roads, own work on an idle canvas
# over QPainter painting what it drew; the sheet maths over PROJ (maths_bench). Each
# benchmark takes the best of its repetitions; only the tables are printed.
#
#   bash bench/lines_table.sh [BIN] [REPETITIONS]     BIN defaults to build/bin, 5
set -euo pipefail
bin=${1:-build/bin}
reps=${2:-5}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
for b in walker_bench marks_bench screen_bench maths_bench; do
  echo "== $b"
  # The console output ends with the table; the per-benchmark lines before it are left out.
  "$bin/$b" --benchmark_repetitions="$reps" --benchmark_min_time=0.1 2>/dev/null |
    awk '/^(own work|ratios)/ { table = 1 } table'
done
