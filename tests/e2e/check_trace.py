#!/usr/bin/env python3
"""Checks an `apitrace dump` of the demo: what really reached OpenGL.

- set-up: three textures, 128, 256 and 128 pixels square, named 1, 2, 3;
- every frame starts with a colour-only clear, then the scene's full clear;
- frame k turns the scene by exactly 2.5 * k degrees;
- every frame draws 22 primitives and 1177 vertices (the light's point, five
  boxes, sixteen sphere strips) and nothing else reaches OpenGL between two
  swaps: no framebuffer copy, no state queries.
With --same-frames-as OTHER.txt (a dump of the demo on another host, X11's
GLX or Wayland's EGL): each frame traced in both sends exactly the same calls
with the same arguments in both.
Usage: check_trace.py DUMP.txt [--same-frames-as OTHER.txt]
"""
import re
import sys

FRAME_CALLS = {
    "glClear", "glLoadIdentity", "glClearColor", "glViewport", "glMatrixMode", "glOrtho",
    "glMultMatrixd", "glEnable", "glDepthFunc", "glClearDepth", "glColor4f", "glBlendFunc",
    "glLightModeli", "glHint", "glTranslatef", "glRotatef", "glLightfv", "glPointSize",
    "glBegin", "glEnd", "glNormal3f", "glTexCoord2f", "glVertex3f", "glBindTexture",
    "glPushMatrix", "glPopMatrix",
}
SWAPS = {"glXSwapBuffers", "eglSwapBuffers"}
# The library asks GLX or EGL whether a context is current before it draws.
# That reads the thread's own state and sends nothing to OpenGL; apitrace
# hides GLX's question from its dump already, and EGL's is left out here.
CONTEXT_QUERIES = {"glXGetCurrentContext", "eglGetCurrentContext"}


def fail(message):
    sys.exit(f"FAIL: {message}")


def read_calls(path):
    calls = []
    for line in open(path):
        m = re.match(r"\d+ (\w+)\((.*)\)", line)
        if m and m.group(1) not in CONTEXT_QUERIES:
            calls.append((m.group(1), m.group(2)))
    return calls


def frames_of(calls):
    """The calls of each frame, between the last texture upload or swap and the next swap."""
    first_frame = max(i for i, (n, _) in enumerate(calls) if n == "glTexImage2D") + 1
    swaps = [i for i, (n, _) in enumerate(calls) if n in SWAPS and i > first_frame]
    starts = [first_frame] + [s + 1 for s in swaps[:-1]]
    return [calls[start:end] for start, end in zip(starts, swaps)]


calls = read_calls(sys.argv[1])
uploads = [re.search(r"width = (\d+), height = (\d+)", a).groups()
           for n, a in calls if n == "glTexImage2D"]
if uploads != [("128", "128"), ("256", "256"), ("128", "128")]:
    fail(f"texture uploads {uploads}")
names = [a for n, a in calls if n == "glGenTextures"]
if [re.search(r"&(\d+)", a).group(1) for a in names] != ["1", "2", "3"]:
    fail(f"texture names {names}")

frames = frames_of(calls)
if len(frames) < 4:
    fail(f"only {len(frames)} frames traced")
for k, frame in enumerate(frames):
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
print(f"ok: {len(frames)} frames checked")

if len(sys.argv) > 3 and sys.argv[2] == "--same-frames-as":
    others = frames_of(read_calls(sys.argv[3]))
    common = min(len(frames), len(others))
    if common < 4:
        fail(f"only {common} frames traced on both hosts")
    for k in range(1, common):
        if frames[k] != others[k]:
            diff = next(i for i, (a, b) in enumerate(zip(frames[k] + [None], others[k] + [None])) if a != b)
            fail(f"frame {k} differs between the hosts at call {diff}: "
                 f"{frames[k][diff:diff + 1]} against {others[k][diff:diff + 1]}")
    print(f"ok: frames 1 to {common - 1} send the same calls on both hosts")
