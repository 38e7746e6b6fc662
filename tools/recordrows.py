#!/usr/bin/env python3
"""Writes the row files (tools/formrows/<Group>.txt) of the record and attached-device panels from
their tables: the twelve-record grids of the eight derating panels, the rows of the three
occurrence-time panels and the caption/value rows of the nine device panels. tools/formrows.py then
puts the rows into forms/*.dfm.

    python3 tools/recordrows.py            # write the row files, then run tools/formrows.py
    python3 tools/recordrows.py --check    # exit 1 when a row file or a form differs from what it would write
    python3 tools/recordrows.py --root DIR # work on another tree

The label names are those the blocks fill (blocks/Records.cpp); the tests bind every one of them.
"""
import argparse
import os
import subprocess
import sys

# The X of Label_Records<X>Start01 of each derating panel.
DERATING = ["OPV", "Vin", "OPVLo", "Thermal", "PM", "PF", "RampUp", "Others"]

DERATING_ROWS = """# Twelve derating records: when each began and how long it lasted in all.
top 38
column TLabel Label_Records{x}Head{{1}}; Left = {{2}}; Width = {{3}}; Height = 14; AutoSize = False; Caption = '{{4}}'; Font.Style = [fsBold]
row Start | 40 | 150 | Start Time
top 38
column TLabel Label_Records{x}Head{{1}}; Left = {{2}}; Width = {{3}}; Height = 14; AutoSize = False; Caption = '{{4}}'; Font.Style = [fsBold]
row AddUp | 200 | 120 | Add up Time
top 56
pitch 16
column TLabel Label_Records{x}No{{1}}; Left = 8; Width = 28; Height = 14; AutoSize = False; Caption = '{{1}}.'
column TLabel Label_Records{x}Start{{1}}; Left = 40; Width = 150; Height = 14; AutoSize = False; Caption = '??'; Font.Color = clBlue
column TLabel Label_Records{x}AddUp{{1}}; Left = 200; Width = 120; Height = 14; AutoSize = False; Caption = '??'; Font.Color = clBlue
{rows}
"""

OCCUR_COLUMNS = """column TLabel Label_MaxOccurCap{{row}}_{0}; Left = 8; Width = 176; Height = 14; AutoSize = False; Caption = '{{1}}'
column TLabel {{2}}; Left = 188; Width = 136; Height = 14; AutoSize = False; Caption = '??'; Font.Color = clBlue
"""

# Device panels: (group, comment, first row's Top, [(caption, label without "Label_")]).
DEVICES = [
    ("Version_BTDD", "Firmware version and date code of the battery's two DC-DC converters.", 40,
     [("DD1 Version", "BTVersion_DD1"), ("DD1 Date", "BTDate_DD1"), ("DD2 Version", "BTVersion_DD2"),
      ("DD2 Date", "BTDate_DD2")]),
    ("Version_EV", "Firmware version and date code of the EV charger.", 40,
     [("Version", "Version_EV"), ("Date", "Date_EV")]),
    ("Information_EV", "The EV charger's live values.", 40,
     [("Voltage", "EVInformation_Volt"), ("Current", "EVInformation_Curr"), ("Power", "EVInformation_Power")]),
] + [
    ("BT_Module%d" % m, "Battery module %d." % m, 36,
     [(c, "BTM%d_%s" % (m, n)) for c, n in [
         ("Status", "Status"), ("Alarm", "Alarm"), ("Error", "Error"), ("SOC", "SOC"), ("SOH", "SOH"),
         ("Max Cell Volt", "MaxVolt"), ("Min Cell Volt", "MinVolt"), ("Current", "Current"),
         ("Max Temp.", "MaxT"), ("Min Temp.", "MinT"), ("Input Capacity", "InputCap"),
         ("Output Capacity", "OutputCap"), ("Serial No.", "SN")]])
    for m in (1, 2)
] + [
    ("Kz60Info", "The KZ60 storage pack.", 40,
     [(c, "KZ60_" + n) for c, n in [
         ("Serial No.", "SN"), ("FW Version", "FwVersion"), ("FW Date", "FwDate"), ("Warning Flags", "WarnFlags"),
         ("Alarm Flags", "AlarmFlags"), ("Error Flags", "ErrorFlags"), ("SOC", "SOC"), ("SOH", "SOH"),
         ("Total Volt", "TotalVolt"), ("Max Cell Volt", "MaxCellVolt"), ("Min Cell Volt", "MinCellVolt")]]),
] + [
    (w, "%s DC battery." % ("Master" if w[0] == "M" else "Slave"), 36,
     [(c, w + "_" + n) for c, n in [
         ("Barcode", "BarcodeLabel"), ("Warning Flags", "WarnFlags"), ("Alarm Flags", "AlarmFlags"),
         ("Error Flags", "ErrorFlags"), ("SOC", "SOC"), ("SOH", "SOH"), ("Cycle Count", "CycleCount"),
         ("DCB Volt", "DCBVolt"), ("Max Cell Volt", "MaxCellVolt"), ("Min Cell Volt", "MinCellVolt"),
         ("Max Cell Temp.", "MaxCellTemper"), ("Min Cell Temp.", "MinCellTemper"),
         ("Output Capacity", "OutputCapacity")]])
    for w in ("MasterDCB", "SlaveDCB")
] + [
    ("PowerMeterInfo", "The power meter, a unit of its own on the bus (the ID box above the rows).", 68,
     [("Serial No.", "PowerMeter_SN"), ("FW Version", "PowerMeter_FW_Version"), ("FW Date", "PowerMeter_FW_Date")]),
]


def row_files():
    files = {}
    for x in DERATING:
        rows = "\n".join("row %02d" % r for r in range(1, 13))
        files["Group_DeratingRecords%s.txt" % x] = DERATING_ROWS.format(x=x, rows=rows)
    out = ["# When the output's maxima occurred: four quantities of each phase, then the DSP's frequency extremes.",
           "top 40", "pitch 16", OCCUR_COLUMNS.format("Out")]
    for p in (1, 2, 3):
        out += ["row %s%d | Label_MaxOccurTime%d_%s" % (q, p, p, q) for q in ("Vac", "Iac", "Pac", "Fac")]
    out.append("row Freq Max occur time - DSP | Label_MaxOccurTimeDSP_MaxFac")
    out.append("row Freq Min occur time - DSP | Label_MaxOccurTimeDSP_MinFac")
    files["Group_MaxOutputOccurTime.txt"] = "\n".join(out) + "\n"
    for t, first in ((1, 1), (2, 7)):
        out = ["# When the maxima of DC inputs %d to %d occurred: voltage, current and power of each." % (first, first + 5),
               "top 40", "pitch 16", OCCUR_COLUMNS.format("In%d" % t)]
        for n in range(first, first + 6):
            out += ["row %s%d | Label_MaxOccurTime_%s%d" % (q, n, q, n) for q in ("Vdc", "Idc", "Pdc")]
        files["Group_MaxInputOccurTime%d.txt" % t] = "\n".join(out) + "\n"
    for group, comment, top, rows in DEVICES:
        out = ["# " + comment, "top %d" % top, "pitch 16",
               "column TLabel Label_{2}_Cap; Left = 8; Width = 150; Height = 14; AutoSize = False; Caption = '{1}'",
               "column TLabel Label_{2}; Left = 162; Width = 162; Height = 14; AutoSize = False; Caption = '??'; Font.Color = clBlue"]
        out += ["row %s | %s" % (c, n) for c, n in rows]
        files["Group_%s.txt" % group] = "\n".join(out) + "\n"
    return files


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--check", action="store_true")
    ap.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    args = ap.parse_args()
    folder = os.path.join(args.root, "tools", "formrows")
    stale = []
    for name, text in sorted(row_files().items()):
        path = os.path.join(folder, name)
        try:
            with open(path, encoding="utf-8") as f:
                current = f.read()
        except FileNotFoundError:
            current = None
        text = "# Written by tools/recordrows.py: change its tables, not this file.\n" + text
        if current == text:
            continue
        stale.append(name)
        if not args.check:
            os.makedirs(folder, exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
    if args.check and stale:
        print("recordrows: stale row files: " + ", ".join(stale), file=sys.stderr)
        return 1
    formrows = os.path.join(os.path.dirname(os.path.abspath(__file__)), "formrows.py")
    cmd = [sys.executable, formrows, "--root", args.root] + (["--check"] if args.check else [])
    return subprocess.call(cmd)


if __name__ == "__main__":
    sys.exit(main())
