#!/usr/bin/env python3
"""Checks that the subset's stages include one another in one direction only.

Usage: check_stages.py GL11_DIR

Each sub-folder of gl11/ is a stage; a file may include headers of its own
stage and of the stages listed after it, never of one listed before it.
Prints every include that runs back up and fails when there is one.
"""
import pathlib
import re
import sys

# Top to bottom: the program's calls come in at the front, the context is
# what every stage shares.
STAGES = ["front", "pixels", "assembly", "fragment", "transfer", "es", "context"]


def main():
    root = pathlib.Path(sys.argv[1])
    rank = {stage: i for i, stage in enumerate(STAGES)}
    found = sorted(p.name for p in root.iterdir() if p.is_dir())
    unknown = [d for d in found if d not in rank]
    if unknown:
        print(f"check_stages: folders with no place among the stages: {', '.join(unknown)}")
        return 1
    loose = sorted(p.name for p in root.glob("*.cpp"))
    if loose:
        print(f"check_stages: sources outside every stage: {', '.join(loose)}")
        return 1
    upward = []
    for source in sorted(root.glob("*/*")):
        stage = source.parent.name
        for number, line in enumerate(source.read_text().splitlines(), 1):
            m = re.match(r'\s*#\s*include\s+"(([a-z_]+)/[^"]+)"', line)
            if m and m.group(2) in rank and rank[m.group(2)] < rank[stage]:
                upward.append(f"{source.relative_to(root)}:{number}: {stage} includes {m.group(1)}")
    for entry in upward:
        print(entry)
    if upward:
        print(f"check_stages: {len(upward)} include(s) from a lower stage to a higher one "
              f"(order: {' > '.join(STAGES)})")
        return 1
    print(f"check_stages: {' > '.join(STAGES)}: every include runs down")
    return 0


if __name__ == "__main__":
    sys.exit(main())
