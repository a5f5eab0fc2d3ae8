#!/usr/bin/env python3
"""Compares two pictures of the same size and prints the figures: the mean
difference per channel (0..255) and the share of pixels with a channel off by
more than 32. Exits 1 when the mean passes 2 in any channel or that share
passes 1%.
Usage: compare_pictures.py A.png B.png"""
import subprocess
import sys


def rgb(path):
    size = subprocess.run(["identify", "-format", "%w %h", path], check=True,
                          capture_output=True, text=True).stdout.split()
    data = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], check=True,
                          capture_output=True).stdout
    return (int(size[0]), int(size[1])), data


def main():
    (size_a, a), (size_b, b) = rgb(sys.argv[1]), rgb(sys.argv[2])
    if size_a != size_b:
        sys.exit(f"sizes differ: {size_a} and {size_b}")
    pixels = size_a[0] * size_a[1]
    sums = [0, 0, 0]
    far = 0
    for i in range(0, len(a), 3):
        d = (abs(a[i] - b[i]), abs(a[i + 1] - b[i + 1]), abs(a[i + 2] - b[i + 2]))
        sums[0] += d[0]
        sums[1] += d[1]
        sums[2] += d[2]
        if max(d) > 32:
            far += 1
    means = [s / pixels for s in sums]
    share = 100 * far / pixels
    print(f"mean difference per channel (r g b): {means[0]:.2f} {means[1]:.2f} {means[2]:.2f} of 255 (at most 2)")
    print(f"pixels off by more than 32: {far} of {pixels}, {share:.2f}% (at most 1%)")
    if max(means) > 2 or share > 1:
        sys.exit("FAIL: the pictures differ too much")


main()
