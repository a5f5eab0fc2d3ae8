#!/usr/bin/env python3
"""The table of scripts/compare-legacy-emulation from what it collected in OUT:
builds.txt ("PROGRAM strict|supplied built" or "... failed MISSING...": the
emulation's build as it is, and with bench/peers/legacy_missing.cpp), pages.txt (the
lines of bench/peers/pages.js) and the pictures PROGRAM-{mesa,subset,legacy}.png.
Usage: legacy_table.py OUT SECONDS ROUNDS FRAME PROGRAM..."""
import os
import re
import statistics
import subprocess
import sys
from collections import defaultdict

out, seconds, rounds, frame, programs = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5:]
compare = os.path.join(os.path.dirname(__file__), "../../tests/web/compare_pictures.py")

builds, supplied_builds = {}, {}
for line in open(f"{out}/builds.txt"):
    program, variant, state, *missing = line.split()
    verdict = "yes" if state == "built" else "does not link: " + (", ".join(f"`{m}`" for m in missing) or "see its log")
    (builds if variant == "strict" else supplied_builds)[program] = verdict

pictures, fps, failures = {}, defaultdict(list), {}
for line in open(f"{out}/pages.txt"):
    words = line.split(" ", 3)
    if words[0] == "pictures:":
        pictures[(words[2], words[1])] = words[3].strip()
    elif len(words) == 4:
        figure = re.match(r"fps=([\d.]+)", words[3])
        if figure:
            fps[(words[2], words[1])].append(float(figure.group(1)))
        else:
            failures[(words[2], words[1])] = words[3].strip()


def spread(path):
    """The picture's standard deviation: 0 for a blank frame."""
    return float(subprocess.run(["convert", path, "-format", "%[fx:standard_deviation]", "info:"],
                                capture_output=True, text=True, check=True).stdout)


def draws(program, site):
    if site == "legacy" and not supplied_builds.get(program, "").startswith("yes"):
        return "-"
    state = pictures.get((program, site), "not run")
    if not state.startswith("ok"):
        return "no (" + state.replace("failed: ", "")[:100] + ")"
    said = state[len("ok"):].strip()
    drawn = "yes" if spread(f"{out}/{program}-{site}.png") > 0.01 else "no (blank)"
    return f"{drawn} {said}".strip()


def difference(program, site):
    mesa, mine = f"{out}/{program}-mesa.png", f"{out}/{program}-{site}.png"
    if not (os.path.exists(mesa) and os.path.exists(mine)):
        return "-"
    text = subprocess.run([sys.executable, compare, mesa, mine], capture_output=True, text=True).stdout
    means = re.search(r"\(r g b\): ([\d.]+) ([\d.]+) ([\d.]+)", text)
    share = re.search(r"([\d.]+)% \(at most", text)
    if not means or not share:
        return "-"
    return f"{max(map(float, means.groups())):.2f} / {share.group(1)}%"


def rate(program, site):
    values = fps.get((program, site))
    if values:
        return f"{statistics.median(values):.1f}"
    return "-"


print("The emulation's pages run from the build that supplies what it lacks "
      "(bench/peers/legacy_missing.cpp: GL_LIGHT_MODEL_LOCAL_VIEWER ignored).\n")
print(f"Frame {frame} against Mesa's (largest channel mean of 255 / pixels more than 32 apart); "
      f"frames/s: medians of {rounds} rounds of {seconds} s, both builds in turn in one Chromium.\n")
print("| program | builds on the emulation | draws: subset | draws: emulation | "
      "off Mesa: subset | off Mesa: emulation | frames/s: subset | frames/s: emulation |")
print("|---|---|---|---|---|---|---|---|")
for program in programs:
    built = builds.get(program, "?")
    if supplied_builds.get(program, "yes") != "yes":
        built += f"; with those supplied: {supplied_builds[program]}"
    print(f"| {program} | {built} | {draws(program, 'subset')} | {draws(program, 'legacy')} | "
          f"{difference(program, 'subset')} | {difference(program, 'legacy')} | "
          f"{rate(program, 'subset')} | {rate(program, 'legacy')} |")
for (program, site), why in sorted(failures.items()):
    print(f"\n- {program} ({site}) did not run its rounds: {why}")
