#!/usr/bin/env python3
"""Checks an `apitrace dump` of the demo: what really reached OpenGL.

- set-up: three textures, 128, 256 and 128 pixels square, named 1, 2, 3;
- every frame starts with a colour-only clear, then the scene's full clear;
- frame k turns the scene by exactly 2.5 * k degrees;
- every frame draws 22 primitives and 1177 vertices (the light's point, five
  boxes, sixteen sphere strips) and nothing else reaches OpenGL between two
  swaps: no framebuffer copy, no state queries.
Usage: check_trace.py DUMP.txt
"""
import re
import sys

FRAME_CALLS = {
    "glClear", "glLoadIdentity", "glClearColor", "glViewport", "glMatrixMode", "glOrtho",
    "glMultMatrixd", "glEnable", "glDepthFunc", "glClearDepth", "glColor4f", "glBlendFunc",
    "glLightModeli", "glHint", "glTranslatef", "glRotatef", "glLightfv", "glPointSize",
    "glBegin", "glEnd", "glNormal3f", "glTexCoord2f", "glVertex3f", "glBindTexture",
    "glPushMatrix", "glPopMatrix", "glXSwapBuffers",
}


def fail(message):
    sys.exit(f"FAIL: {message}")


calls = []
for line in open(sys.argv[1]):
    m = re.match(r"\d+ (\w+)\((.*)\)", line)
    if m:
        calls.append((m.group(1), m.group(2)))

uploads = [re.search(r"width = (\d+), height = (\d+)", a).groups()
           for n, a in calls if n == "glTexImage2D"]
if uploads != [("128", "128"), ("256", "256"), ("128", "128")]:
    fail(f"texture uploads {uploads}")
names = [a for n, a in calls if n == "glGenTextures"]
if [re.search(r"&(\d+)", a).group(1) for a in names] != ["1", "2", "3"]:
    fail(f"texture names {names}")

first_frame = max(i for i, (n, _) in enumerate(calls) if n == "glTexImage2D") + 1
swaps = [i for i, (n, _) in enumerate(calls) if n == "glXSwapBuffers" and i > first_frame]
if len(swaps) < 4:
    fail(f"only {len(swaps)} frames traced")
starts = [first_frame] + [s + 1 for s in swaps[:-1]]
for k, (start, end) in enumerate(zip(starts, swaps)):
    frame = calls[start:end]
    clears = [a for n, a in frame[:2] if n == "glClear"]
    if k > 0 and clears != ["mask = GL_COLOR_BUFFER_BIT",
                            "mask = GL_DEPTH_BUFFER_BIT | GL_COLOR_BUFFER_BIT"]:
        fail(f"frame {k} starts with {frame[:2]}")
    turns = [a for n, a in frame if n == "glRotatef" and a.endswith("x = 0, y = 1, z = 0")]
    expected = 2.5 * k % 360
    if len(turns) != 1 or float(re.search(r"angle = ([-\d.e]+)", turns[0]).group(1)) != expected:
        fail(f"frame {k} turns by {turns}, expected {expected}")
    if k == 0:
        continue
    strange = {n for n, _ in frame} - FRAME_CALLS
    if strange:
        fail(f"frame {k} makes unexpected calls {sorted(strange)}")
    begins = sum(n == "glBegin" for n, _ in frame)
    vertices = sum(n == "glVertex3f" for n, _ in frame)
    if (begins, vertices) != (22, 1177):
        fail(f"frame {k}: {begins} primitives and {vertices} vertices")
print(f"ok: {len(swaps)} frames checked")
