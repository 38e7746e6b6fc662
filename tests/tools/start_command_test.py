#!/usr/bin/env python3
"""The start command (tools/run.sh) builds the program and the test inverter with what they need beside
them, and no test or benchmark: a first start on a fresh machine must not compile the test suites.

Usage: start_command_test.py BUILD_DIR. The targets are taken from run.sh's own build line and asked of
the build's dependency graph (ninja -t commands lists every command a target needs from scratch)."""
import os
import re
import shlex
import subprocess
import sys
import unittest

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
BUILD = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(ROOT, "build")


def build_targets():
    """The targets of run.sh's `cmake --build` line; [] when it names none (then all is built)."""
    with open(os.path.join(ROOT, "tools", "run.sh")) as f:
        lines = [line for line in f if re.match(r"\s*cmake\s+--build\b", line)]
    if len(lines) != 1:
        raise AssertionError(f"run.sh should build with one `cmake --build` line, found {len(lines)}")
    words = shlex.split(lines[0], comments=True)
    targets = []
    for i, w in enumerate(words):
        if w in ("--target", "-t"):
            targets += [t for t in words[i + 1:] if not t.startswith("-")]
            break
        if w.startswith("--target="):
            targets += w.split("=", 1)[1].split(",")
    return targets


def commands(targets):
    out = subprocess.run(["ninja", "-C", BUILD, "-t", "commands", *targets], check=True,
                         capture_output=True, text=True).stdout
    return out.splitlines()


def compiled_sources(cmds):
    """The source files the commands compile, relative to the tree."""
    sources = set()
    for c in cmds:
        m = re.search(r"\s-c\s+(\S+)", c)
        if m:
            sources.add(os.path.relpath(os.path.normpath(os.path.join(BUILD, m.group(1))), ROOT))
    return sources


class StartCommand(unittest.TestCase):
    def test_builds_only_the_program_and_the_test_inverter(self):
        cmds = commands(build_targets())
        sources = compiled_sources(cmds)
        # What the user starts, and what the README's first steps start beside it.
        for exe in ("helvion", "helvion-sim"):
            self.assertTrue(any(re.search(r"\s-o\s+" + re.escape(exe) + r"(\s|$)", c) for c in cmds),
                            f"{exe} is not linked by the start command")
        self.assertIn("app/main/main.cpp", sources)
        self.assertIn("tests/sim/tool/SimMain.cpp", sources)
        self.assertTrue(any("CopyData.cmake" in c for c in cmds), "data/ and forms/ are not copied")
        self.assertTrue(any("Hvx_Guide.pdf" in c for c in cmds), "the guide is not made")
        extra = sorted(s for s in sources
                       if s.startswith("bench/") or (s.startswith("tests/") and not s.startswith("tests/sim/"))
                       or s.startswith("fuzz/"))
        self.assertEqual(extra, [], f"the start command compiles {len(extra)} test or benchmark sources")


if __name__ == "__main__":
    unittest.main()
