#!/usr/bin/env python3
"""tools/check-skips.py on ctest JUnit reports: a skipped or disabled test fails the run unless the
allowed list names it with a reason."""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "check-skips.py")


def case(name, status="run", skipped=None, out="", failure=False):
    inner = ""
    if skipped is not None:
        inner += f'<skipped message="{skipped}"/>'
    if failure:
        inner += '<failure message="Failed"/>'
    return (f'<testcase name="{name}" classname="{name}" time="0" status="{status}">{inner}'
            f"<system-out>{out}</system-out></testcase>")


class CheckSkips(unittest.TestCase):
    def run_check(self, cases, allowed):
        with tempfile.TemporaryDirectory() as d:
            report = os.path.join(d, "report.xml")
            listed = os.path.join(d, "allowed.txt")
            with open(report, "w") as f:
                f.write('<?xml version="1.0" encoding="UTF-8"?><testsuite name="x">' + "".join(cases) + "</testsuite>")
            with open(listed, "w") as f:
                f.write(allowed)
            p = subprocess.run([sys.executable, SCRIPT, report, listed], capture_output=True, text=True)
            return p.returncode, p.stdout + p.stderr

    def test_table(self):
        skipped = case("link.Peer.Reads", "notrun", "SKIP_REGULAR_EXPRESSION_MATCHED", "[  SKIPPED ] no peer")
        disabled = case("vcl.Ini.Later", "disabled", "Disabled")
        rows = [
            # what, cases, allowed list, exit code, text expected in the output
            ("all ran", [case("a.B.C"), case("a.B.D")], "", 0, ""),
            ("a skip fails", [case("a.B.C"), skipped], "", 1, "link.Peer.Reads did not run: [  SKIPPED ] no peer"),
            ("a disabled test fails", [disabled], "", 1, "vcl.Ini.Later did not run"),
            ("an allowed skip passes", [skipped], "# why\nlink.Peer.Reads  needs a device CI has not\n", 0,
             "allowed skip link.Peer.Reads: needs a device CI has not"),
            ("another allowed name does not cover it", [skipped], "link.Peer.Writes  other\n", 1, "did not run"),
            ("an allowed skip needs a reason", [skipped], "link.Peer.Reads\n", 1, "has no reason"),
            ("a failure is left to ctest", [case("a.B.C", "fail", failure=True)], "", 0, ""),
        ]
        for what, cases, allowed, code, text in rows:
            with self.subTest(what):
                rc, out = self.run_check(cases, allowed)
                self.assertEqual(rc, code, out)
                self.assertIn(text, out)

    def test_missing_report_fails(self):
        p = subprocess.run([sys.executable, SCRIPT, "/nonexistent/report.xml"], capture_output=True, text=True)
        self.assertNotEqual(p.returncode, 0)
        self.assertIn("no test report", p.stderr)


if __name__ == "__main__":
    unittest.main()
