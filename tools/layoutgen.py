#!/usr/bin/env python3
"""Writes the shipped monitor modes of data/ from tools/layouts.txt.

For each mode: MonitorSet.ZRV (the monitor profile, every key with its default or the mode's option)
and MonitorSet0.ZRV to MonitorSet6.ZRV (the page layouts, all 159 sections in file order). A placed
panel's Height is its full height (the Tag in forms/*.dfm) plus LayoutHeightFactor times the byte sum
of its section name, exactly as profiles/PageLayout.cpp encodes it; the factor is read from
profiles/PageLayout.h and the section list from profiles/GroupPanels.h, so nothing is copied here.

    python3 tools/layoutgen.py            # write the files
    python3 tools/layoutgen.py --check    # exit 1 when a shipped file differs from what it would write
"""
import glob
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
COLLAPSED = 40
GAP = 8
PAGES = 7
EOL = "\r\n"


def read(path):
    with open(os.path.join(ROOT, path), encoding="utf-8") as f:
        return f.read()


def layout_factor():
    m = re.search(r"LayoutHeightFactor\s*=\s*(\d+)\s*;", read("profiles/PageLayout.h"))
    if not m:
        sys.exit("layoutgen: LayoutHeightFactor not found in profiles/PageLayout.h")
    return int(m.group(1))


def section_table():
    """(panel, section) of the 159 sections in file order."""
    rows = re.findall(r'X\((Group_\w+),\s*"([^"]+)"\)', read("profiles/GroupPanels.h"))
    if len(rows) != 159:
        sys.exit("layoutgen: expected 159 layout sections in profiles/GroupPanels.h, found %d" % len(rows))
    return rows


def panel_sizes():
    """Full height (Tag) and width of every group panel in forms/*.dfm."""
    sizes = {}
    for path in sorted(glob.glob(os.path.join(ROOT, "forms", "*.dfm"))):
        current = None
        with open(path, encoding="utf-8") as f:
            for line in f:
                m = re.match(r"\s*object (\w+): (\w+)", line)
                if m:
                    current = m.group(1) if m.group(2) == "TPanel" and m.group(1).startswith("Group_") else None
                    if current:
                        sizes[current] = {"depth": len(line) - len(line.lstrip())}
                    continue
                if not current:
                    continue
                m = re.match(r"(\s*)(Width|Tag) = (-?\d+)", line)
                if m and len(m.group(1)) == sizes[current]["depth"] + 2:
                    sizes[current][m.group(2)] = int(m.group(3))
    return sizes


def offset(section, factor):
    return factor * sum(section.encode("ascii"))


DEFAULT_PROFILE = [
    ("Temperature", [("Label1", "Ambient"), ("Label2", "Boost-1"), ("Label3", "Boost-2"),
                     ("Label4", "Inverter-S"), ("Labe21", "THS_R"), ("Labe22", "THS_S"),
                     ("Labe23", "THS_T"), ("Labe24", "T_AMB")]),
    ("reclosureTime", [("Rate", "10")]),
    ("Reactive", [("Sign", "0"), ("CosPhiSet", "0")]),
    ("Inverter", [("State", "0")]),
    ("ConstVlot", [("show", "0")]),
    ("JapanUserSettingMode", [("Mode", "0")]),
    ("VacProtect", [("set", "0")]),
    ("ActiveSlope", [("show", "0")]),
    ("Language", [("Select", "0")]),
    ("Write", [("Permission", "0"), ("ShowAcMode", "0"), ("ShowAcTitle", "0"), ("ShowGsFacMode", "0"),
               ("ShowQofUMode", "0"), ("ReactivePowerMode", "0"), ("VersionShowDateCode", "0"),
               ("FanFailOption", "0")]),
    ("ScaleFactor", [("Work", "0"), ("Idc", "100"), ("Iac", "100"), ("Power", "1"), ("Energy", "10"),
                     ("EnergyLog", "10"), ("Voltage", "10")]),
]
for g in range(4):
    keys = [("Addr%d%d" % (g, n), "") for n in range(1, 11)]
    keys += [("Type%d%d" % (g, n), "-1") for n in range(1, 11)]
    keys += [("Value%d%d" % (g, n), "") for n in range(1, 11)]
    DEFAULT_PROFILE.append(("Poll0%d" % (g + 1), keys))


def parse_modes(sections):
    known = {s for _, s in sections}
    modes = {}
    order = []
    mode = page = None
    for number, raw in enumerate(read("tools/layouts.txt").splitlines(), 1):
        line = raw.split("#", 1)[0].split()
        if not line:
            continue
        where = "tools/layouts.txt:%d: " % number
        word = line[0]
        if word == "mode":
            name = line[1]
            if len(line) == 4 and line[2] == "like":
                base = modes[line[3]]
                mode = {"pages": {p: [list(c) for c in cols] for p, cols in base["pages"].items()},
                        "options": dict(base["options"])}
            elif len(line) == 2:
                mode = {"pages": {}, "options": {}}
            else:
                sys.exit(where + "mode NAME [like OTHER]")
            modes[name] = mode
            order.append(name)
            page = None
        elif word == "option" and mode is not None and len(line) >= 3:
            mode["options"][(line[1].lower(), line[2].lower())] = " ".join(line[3:])
        elif word == "page" and mode is not None and len(line) == 2 and line[1].isdigit() and int(line[1]) < PAGES:
            page = int(line[1])
            mode["pages"][page] = []
        elif word == "column" and page is not None:
            for s in line[1:]:
                if s not in known:
                    sys.exit(where + "no layout section " + s)
            mode["pages"][page].append(line[1:])
        else:
            sys.exit(where + "cannot read: " + raw.strip())
    return order, modes


def ini_text(sections):
    out = []
    for name, keys in sections:
        out.append("[%s]" % name)
        out += ["%s=%s" % kv for kv in keys]
        out.append("")
    return EOL.join(out)


def layout_file(columns, sections, sizes, factor, where):
    panel_of = {s: p for p, s in sections}
    placed = {}
    left = GAP
    for column in columns:
        top = GAP
        width = 0
        for section in column:
            panel = panel_of[section]
            size = sizes.get(panel)
            if not size or "Tag" not in size:
                sys.exit("layoutgen: %s: %s has no Tag in forms/*.dfm" % (where, panel))
            if section in placed:
                sys.exit("layoutgen: %s: %s placed twice" % (where, section))
            placed[section] = (size["Tag"] + offset(section, factor), top, left)
            top += size["Tag"] + GAP
            width = max(width, size.get("Width", 0))
        left += width + GAP
    body = []
    for _, section in sections:
        if section in placed:
            h, top, left = placed[section]
            body.append((section, [("Height", str(h)), ("Top", str(top)), ("Left", str(left))]))
        else:
            body.append((section, [("Height", str(COLLAPSED))]))
    return ini_text(body)


def profile_file(options):
    body = []
    for section, keys in DEFAULT_PROFILE:
        body.append((section, [(k, options.get((section.lower(), k.lower()), v)) for k, v in keys]))
    return ini_text(body)


def main():
    check = "--check" in sys.argv[1:]
    factor = layout_factor()
    sections = section_table()
    sizes = panel_sizes()
    order, modes = parse_modes(sections)
    files = {}
    for name in order:
        folder = os.path.join(ROOT, "data", name)
        files[os.path.join(folder, "MonitorSet.ZRV")] = profile_file(modes[name]["options"])
        for page in range(PAGES):
            columns = modes[name]["pages"].get(page, [])
            files[os.path.join(folder, "MonitorSet%d.ZRV" % page)] = layout_file(
                columns, sections, sizes, factor, "%s page %d" % (name, page))
    stale = []
    for path, text in files.items():
        data = text.encode("ascii")
        if check:
            try:
                with open(path, "rb") as f:
                    if f.read() != data:
                        stale.append(path)
            except OSError:
                stale.append(path)
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)
    if check and stale:
        print("layoutgen: out of date (run python3 tools/layoutgen.py):")
        for p in stale:
            print("  " + os.path.relpath(p, ROOT))
        return 1
    if not check:
        print("layoutgen: wrote %d files for %s" % (len(files), ", ".join(order)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
