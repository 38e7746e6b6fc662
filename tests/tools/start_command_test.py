#!/usr/bin/env python3
"""The start command (tools/run.sh) builds the program and the test inverter with what they need beside
them, and no test or benchmark: a first start on a fresh machine must not compile the test suites.

Usage: start_command_test.py [CMAKE]. The targets are taken from run.sh's own build line and asked of a
build graph (ninja -t commands lists every command a target needs from scratch). That graph comes from a
Ninja tree configured here as run.sh configures build/, in a temporary folder and without compiling, so
the verdict is the same whichever generator made the tree that runs the test."""
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
CMAKE = sys.argv.pop(1) if len(sys.argv) > 1 else "cmake"


def run_sh_line(pattern, what):
    with open(os.path.join(ROOT, "tools", "run.sh")) as f:
        lines = [line for line in f if re.match(pattern, line)]
    if len(lines) != 1:
        raise AssertionError(f"run.sh should {what} with one line, found {len(lines)}")
    return shlex.split(lines[0], comments=True)


def build_targets():
    """The targets of run.sh's `cmake --build` line; [] when it names none (then all is built)."""
    words = run_sh_line(r"\s*cmake\s+--build\b", "build")
    targets = []
    for i, w in enumerate(words):
        if w in ("--target", "-t"):
            targets += [t for t in words[i + 1:] if not t.startswith("-")]
            break
        if w.startswith("--target="):
            targets += w.split("=", 1)[1].split(",")
    return targets


def configure_options():
    """The cache options (-D) of run.sh's configure line: they can change what its targets need."""
    words = run_sh_line(r"\s*cmake\s+(?!--build\b).*-B", "configure")
    options = []
    for i, w in enumerate(words):
        if w == "-D" and i + 1 < len(words):
            options.append("-D" + words[i + 1])
        elif w.startswith("-D") and w != "-D":
            options.append(w)
    return options


def start_graph(targets):
    """The commands that building the targets from scratch runs, and the source files they compile
    (relative to the source tree)."""
    options = configure_options()
    # The interpreter only names the Python tests' command; giving the one running here spares the
    # configure many slow starts of a wrapper such as pyenv's shim.
    if not any(o.startswith("-DPython3_EXECUTABLE") for o in options):
        options.append(f"-DPython3_EXECUTABLE={sys.executable}")
    with tempfile.TemporaryDirectory(prefix="helvion-start-command-") as tree:
        conf = subprocess.run([CMAKE, "-S", ROOT, "-B", tree, "-G", "Ninja", *options],
                              capture_output=True, text=True)
        if conf.returncode != 0:
            raise AssertionError(f"configuring a Ninja tree as run.sh does failed:\n{conf.stdout}{conf.stderr}")
        graph = subprocess.run(["ninja", "-C", tree, "-t", "commands", *targets], capture_output=True, text=True)
        if graph.returncode != 0:
            raise AssertionError(f"ninja -t commands {' '.join(targets)} failed:\n{graph.stdout}{graph.stderr}")
        cmds = graph.stdout.splitlines()
        sources = set()
        for c in cmds:
            m = re.search(r"\s-c\s+(\S+)", c)
            if m:
                sources.add(os.path.relpath(os.path.normpath(os.path.join(tree, m.group(1))), ROOT))
        return cmds, sources


class StartCommand(unittest.TestCase):
    def test_builds_only_the_program_and_the_test_inverter(self):
        cmds, sources = start_graph(build_targets())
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
    # The graph is read with ninja whatever made the tree under test; without it there is nothing to read.
    if shutil.which("ninja") is None:
        sys.exit("tools.StartCommand: ninja is not installed (not found on PATH); install ninja-build, "
                 "as tools/install-deps.sh does, to check the start command")
    unittest.main()
