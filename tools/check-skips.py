#!/usr/bin/env python3
"""Fails when ctest's JUnit report holds a test that did not run, unless tools/allowed-skips.txt lists it.

usage: check-skips.py REPORT.xml [ALLOWED.txt]

A green run has to mean that every test, and with it every peer, really ran: a skipped or disabled
test is as bad as a failed one unless it is allowed, with its reason, in the list.
"""
import os
import sys
import xml.etree.ElementTree as ET


def read_allowed(path):
    """Test name -> reason. Lines: the exact test name, blanks, the reason; '#' starts a comment."""
    allowed = {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            parts = line.split(None, 1)
            if len(parts) < 2:
                sys.exit(f"{path}:{number}: '{parts[0]}' has no reason; every allowed skip needs one")
            allowed[parts[0]] = parts[1]
    return allowed


def not_run(report):
    """(name, why) of each test case that did not run."""
    root = ET.parse(report).getroot()
    result = []
    for case in root.iter("testcase"):
        skipped = case.find("skipped")
        if case.get("status", "run") == "run" and skipped is None:
            continue
        if case.find("failure") is not None or case.find("error") is not None:
            continue  # a failure is ctest's to report
        why = skipped.get("message", "") if skipped is not None else case.get("status", "")
        out = case.findtext("system-out") or ""
        for line in out.splitlines():
            if "[  SKIPPED ]" in line or "Skipped" in line:
                why = line.strip()
                break
        result.append((case.get("name", "?"), why))
    return result


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    report = sys.argv[1]
    here = os.path.dirname(os.path.abspath(__file__))
    allowed_path = sys.argv[2] if len(sys.argv) > 2 else os.path.join(here, "allowed-skips.txt")
    if not os.path.exists(report):
        sys.exit(f"check-skips: no test report {report}")
    allowed = read_allowed(allowed_path)
    skipped = not_run(report)
    bad = [(n, w) for n, w in skipped if n not in allowed]
    for name, why in skipped:
        if name in allowed:
            print(f"check-skips: allowed skip {name}: {allowed[name]}")
    for name, why in bad:
        print(f"check-skips: {name} did not run: {why}", file=sys.stderr)
    if bad:
        print(f"check-skips: {len(bad)} test(s) did not run and are not in {allowed_path}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
