#!/usr/bin/env python3
"""Checks that the subset defines every OpenGL 1.0 and 1.1 function and that a
shared build of it exports nothing else but its own zelvar_gl11_* entry points.

Usage: check_functions.py GL_H ARCHIVE SHARED_LIBRARY

GL_H is the system's <GL/gl.h>: the functions it declares before its
OpenGL 1.2 section are OpenGL 1.1's. ARCHIVE (libzelvar_gl11.a) must define
each of them; SHARED_LIBRARY (libzelvar_gl11.so) must export each of them,
its own zelvar_gl11_* entry points, and no other name: no C++ of the subset's own and no GLU
function, which a program takes from the system's libGLU.
"""
import re
import subprocess
import sys


def opengl_1_1_functions(header):
    text = open(header).read()
    end = text.find(" * OpenGL 1.2")
    if end < 0:
        sys.exit(f"check_functions: no OpenGL 1.2 section in {header}")
    return set(re.findall(r"GLAPI\b[^;]*?\bGLAPIENTRY\s+(gl\w+)\s*\(", text[:end]))


def defined(nm_args):
    out = subprocess.run(["nm", "--defined-only", *nm_args], check=True, capture_output=True,
                         text=True).stdout
    # "address type name": global symbols have an upper-case type.
    return {f[2] for f in (line.split() for line in out.splitlines())
            if len(f) == 3 and f[1].isupper()}


def report(problem, names):
    if names:
        print(f"check_functions: {problem} ({len(names)}): {' '.join(sorted(names))}")
    return bool(names)


def main():
    header, archive, shared = sys.argv[1:4]
    wanted = opengl_1_1_functions(header)
    if len(wanted) < 300:
        sys.exit(f"check_functions: only {len(wanted)} OpenGL 1.1 functions found in {header}")
    in_archive = defined([archive])
    exported = defined(["-D", shared])
    failed = report(f"OpenGL 1.1 functions {archive} does not define", wanted - in_archive)
    failed |= report(f"OpenGL 1.1 functions {shared} does not export", wanted - exported)
    failed |= report(f"names {shared} exports beyond OpenGL's and zelvar_gl11_*",
                     {n for n in exported if not re.fullmatch(r"gl[A-Z]\w*", n)} -
                     {"zelvar_gl11_bind", "zelvar_gl11_load", "zelvar_gl11_release"})
    if failed:
        return 1
    print(f"check_functions: all {len(wanted)} OpenGL 1.1 functions defined; "
          f"{len(exported)} names exported, none but OpenGL's and zelvar_gl11_*")
    return 0


if __name__ == "__main__":
    sys.exit(main())
