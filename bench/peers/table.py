#!/usr/bin/env python3
"""The peers benchmark's table from the lines bench/peers/run collected in
OUT: native.txt and web.txt ("ROUND WORKLOAD LAYER fps=N [errors=...]" or
"... failed: REASON") and pictures.txt ("WORKLOAD LAYER P%", the share of
pixels more than 32 off Mesa's). Frames/s are medians over the rounds;
ratios are medians of each round's own ratio (the layers of one round ran
back to back, under much the same load).
Usage: table.py OUT SECONDS ROUNDS WORKLOAD..."""
import re
import statistics
import sys
from collections import defaultdict

out, seconds, rounds, workloads = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
fps = defaultdict(dict)        # (side, workload, layer) -> {round: fps}
notes = defaultdict(set)       # (side, workload, layer) -> errors / failures
for side in ("native", "web"):
    for line in open(f"{out}/{side}.txt"):
        round_, workload, layer, rest = line.split(" ", 3)
        key = (side, workload, layer)
        figure = re.search(r"fps=([\d.]+)", rest)
        if figure and round_ != "0":
            fps[key][round_] = float(figure.group(1))
        errors = re.search(r"errors=(\S+)", rest)
        if errors:
            notes[key].add(f"GL errors {errors.group(1)}")
        ended = re.search(r"ended-with-status=(\d+)", rest)
        if ended:
            notes[key].add(f"crashed at exit (status {ended.group(1)}) after its figure")
        if rest.startswith("failed"):
            notes[key].add(rest.strip()[:120])
pictures = {}
try:
    for line in open(f"{out}/pictures.txt"):
        workload, layer, *share = line.split()
        pictures[(workload, layer)] = share[0] if share else "?"
except FileNotFoundError:
    pass


def median(side, workload, layer):
    values = fps[(side, workload, layer)].values()
    return statistics.median(values) if values else None


def ratio(side, workload, layer, base):
    mine, theirs = fps[(side, workload, layer)], fps[(side, workload, base)]
    shared = [mine[r] / theirs[r] for r in mine if r in theirs and theirs[r] > 0]
    return f"{statistics.median(shared):.2f}" if shared else "-"


def cell(side, workload, layer, *bases):
    value = median(side, workload, layer)
    if value is None:
        return "not drawn"
    ratios = ", ".join(f"{ratio(side, workload, layer, base)}" for base in bases)
    return f"{value:.1f}" + (f" ({ratios})" if ratios else "")


gl4es = any(key[2] == "gl4es" for key in fps)
print(f"Frames/s, medians of {rounds} rounds of {seconds} s; in brackets the median of the rounds' ratios.\n")
header = ["workload", "Mesa OpenGL", "subset / ES 2 (÷ Mesa)"]
if gl4es:
    header.append("gl4es / ES 2 (÷ Mesa, ÷ subset)")
header += ["browser: subset", "browser: legacy emulation (÷ subset)"]
print("| " + " | ".join(header) + " |")
print("|" + "---|" * len(header))
for workload in workloads:
    row = [workload, cell("native", workload, "mesa"), cell("native", workload, "subset", "mesa")]
    if gl4es:
        row.append(cell("native", workload, "gl4es", "mesa", "subset"))
    row += [cell("web", workload, "subset"), cell("web", workload, "legacy", "subset")]
    print("| " + " | ".join(row) + " |")

print("\nPixels more than 32 off Mesa's picture (a frame of each workload), and what else went wrong:\n")
for workload in workloads:
    parts = [f"{layer.replace('web-', 'browser ')} {pictures[(workload, layer)]}"
             for layer in ("subset", "gl4es", "web-subset", "web-legacy") if (workload, layer) in pictures]
    for key in sorted(k for k in notes if k[1] == workload):
        for note in sorted(notes[key]):
            parts.append(f"{key[2]}{' (browser)' if key[0] == 'web' else ''}: {note}")
    print(f"- {workload}: " + "; ".join(parts))
if not gl4es:
    print("\ngl4es: not measured (source not available)")
