#!/usr/bin/env python3
"""The ratios of the point symbols and the maths against PROJ, from one run of the
benchmarks; the symbols along lines print their own tables (bench/lines_table.sh).

    bench/ratios.py BIN [BEFORE_BIN] [--rounds N] [--times FILE]

runs maths_bench, dispatch_bench and catalogue_bench from the folder BIN
(and, given BEFORE_BIN, the same benchmarks built from an earlier tree, each right after
its counterpart, so that both see the same load), takes the best of N rounds of each
benchmark and prints each ratio. The best times go to stderr as JSON; --times reads
them back and prints the ratios again without a new run.
"""
import argparse
import json
import os
import subprocess
import sys

BENCHES = ["maths_bench", "dispatch_bench", "catalogue_bench"]

# (label, numerator, denominator, how the ratio reads)
RATIOS = [
    ("Mblxy: PROJ's time / Mblxy's", "BM_ProjForward", "BM_Mblxy", "times as fast as PROJ"),
    ("Mxybl: PROJ's time / Mxybl's", "BM_ProjInverse", "BM_Mxybl", "times as fast as PROJ"),
    ("Bessel: GeographicLib's time / Bessel's", "BM_GeodesicInverse", "BM_Bessel",
     "times as fast as GeographicLib"),
    ("Znchk: idle canvas / QPainter", "Null/Znchk", "QtImage/Znchk", "share"),
    ("Znchk5Prn: idle canvas / QPainter", "Null/Znchk5Prn", "QtImage/Znchk5Prn", "share"),
    ("catalogue: idle canvas / QPainter", "BM_CatalogueRoutinesOnly",
     "BM_CatalogueQtRaster/antialiased:0", "share"),
]


def run(binary, rounds):
    """The best real time (ns) of each benchmark of one executable over the rounds."""
    env = dict(os.environ)
    env.setdefault("QT_QPA_PLATFORM", "offscreen")
    out = subprocess.run(
        [binary, "--benchmark_format=json", f"--benchmark_repetitions={rounds}",
         "--benchmark_min_time=0.2"],
        check=True, capture_output=True, text=True, env=env).stdout
    best = {}
    for b in json.loads(out)["benchmarks"]:
        if b.get("run_type") != "iteration":
            continue
        name = b["run_name"] if "run_name" in b else b["name"]
        scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[b["time_unit"]]
        t = b["real_time"] * scale
        best[name] = min(best.get(name, t), t)
    return best


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("bin")
    ap.add_argument("before", nargs="?")
    ap.add_argument("--rounds", type=int, default=5)
    ap.add_argument("--times", help="the best times of an earlier run (what it wrote to "
                    "stderr) instead of a new run")
    args = ap.parse_args()
    after, before = {}, {}
    if args.times:
        with open(args.times) as f:
            saved = json.load(f)
        after, before = saved["after"], saved["before"]
        args.before = args.before or (before and "saved")
    for name in BENCHES if not args.times else []:
        path = os.path.join(args.bin, name)
        if not os.path.exists(path):
            continue
        after.update(run(path, args.rounds))
        if args.before and os.path.exists(os.path.join(args.before, name)):
            before.update(run(os.path.join(args.before, name), args.rounds))
    json.dump({"after": after, "before": before}, sys.stderr, indent=1)
    print(file=sys.stderr)
    for label, num, den, reads in RATIOS:
        cells = []
        for times in ([before] if args.before else []) + [after]:
            if num in times and den in times:
                r = times[num] / times[den]
                cells.append(f"{r:.2f}" if reads != "share" else f"{100 * r:.1f} %")
            else:
                cells.append("-")
        print(f"{label:45s} " + "  ->  ".join(cells) + ("" if reads == "share" else f"  ({reads})"))
    if args.before:
        speedups(before, after)


# The routines' own work (their time on the idle canvas) and Mblxy's time, before over
# after: how much less each costs, whatever the canvas of either tree paints.
SPEEDUPS = ["BM_Mblxy", "Null/Znchk", "Null/Znchk5Prn", "BM_CatalogueRoutinesOnly"]


def speedups(before, after):
    for name in SPEEDUPS:
        if name in before and name in after:
            print(f"{name + ': before / after':45s} {before[name] / after[name]:.1f} times")


if __name__ == "__main__":
    main()
