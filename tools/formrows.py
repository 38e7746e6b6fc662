#!/usr/bin/env python3
"""Writes the repeated rows of components of a group panel into forms/*.dfm from a small row file.

One row file per generated block: tools/formrows/<Key>.txt. Its rows go inside the panel it names,
between two marker comments that the script keeps (and adds before the panel's own "end" the first
time):

    // formrows begin <Key>
    ...generated objects...
    // formrows end <Key>

Everything outside the markers is left alone, so the hand-written components of a panel stay as they
are. A block whose row file is gone is removed together with its markers.

    python3 tools/formrows.py            # write the blocks
    python3 tools/formrows.py --check    # exit 1 when a form file differs from what it would write
    python3 tools/formrows.py --root DIR # work on another tree (DIR/tools/formrows, DIR/forms)

Row file format (one statement a line; "#" starts a comment line; blank lines are ignored):

    panel Group_Name           the panel (any TPanel of forms/*.dfm) that holds the rows; default: <Key>
    top 40                     Top of the next row (default 40); later rows follow at the pitch
    pitch 20                   distance between two rows (default 20)
    column TClass NamePattern; Prop = value; Prop = value ...
                               one component of every row, in this order; a later "column" after rows
                               have been written starts a new set of columns (the earlier set is dropped)
    row field1 | field2 | ...  one row: each column makes one component, with the fields put in
    repeat N: field1 | ...     N rows at once; {n} counts them 1..N
    skip                       leave one row empty (the next row goes one pitch lower)

Property values are written in the form-file syntax: 'text' quoted (a quote doubled), numbers, True /
False, colour and enum names, [fsBold]. The column's name pattern and values may hold placeholders:

    {1} {2} ...    the row's fields (split at "|", blanks around them dropped); inside a quoted value a
                   quote of the field is doubled
    {n}            the row's number within its repeat line (1 for a plain row)
    {row}          the row's index within the panel's rows (0 for the first)
    {top}          the row's Top
    {top+4} {n*40+8} ...   sums and products of these and whole numbers

A field written as "-" leaves out, in this row, every column that uses it ({k} in its name or values),
so a row may have a value without a caption or a caption without a value. Every component gets
"Top = {top}" unless its column sets Top itself. A name that any form file already holds outside this
block, or that two rows make, is an error.

Example (tools/formrows/Group_MaxOutputValue.txt):

    top 40
    column TLabel Label_Cap{1}{n}; Left = 8; Caption = '{1}{n}:'
    column TLabel Label_Max{1}{n}; Left = 60; Caption = '??'; Font.Color = clBlue
    repeat 3: Vac
"""
import argparse
import glob
import os
import re
import sys

BEGIN = "// formrows begin "
END = "// formrows end "


class RowFileError(Exception):
    pass


# ---- placeholders ----

def evaluate(expr, env, where):
    """A sum of products of whole numbers and the names of env ({top+4}, {n*40+8}, {row-1})."""
    tokens = re.findall(r"\d+|[A-Za-z_]\w*|[-+*]|\S", expr)
    if not tokens:
        raise RowFileError("%s: empty placeholder" % where)
    total, sign, product, expect_value = 0, 1, 1, True
    for t in tokens:
        if expect_value:
            if t.isdigit():
                product *= int(t)
            elif t in env:
                product *= env[t]
            else:
                raise RowFileError("%s: unknown placeholder {%s}" % (where, expr))
            expect_value = False
        elif t == "*":
            expect_value = True
        elif t in "+-":
            total += sign * product
            sign, product, expect_value = (1 if t == "+" else -1), 1, True
        else:
            raise RowFileError("%s: bad placeholder {%s}" % (where, expr))
    if expect_value:
        raise RowFileError("%s: bad placeholder {%s}" % (where, expr))
    return total + sign * product


def substitute(template, fields, env, where):
    """Fills the placeholders of a template; fields inside a quoted value get their quotes doubled."""
    out = []
    quoted = False
    i = 0
    while i < len(template):
        c = template[i]
        if c == "'":
            quoted = not quoted
            out.append(c)
            i += 1
            continue
        if c == "{":
            j = template.find("}", i)
            if j < 0:
                raise RowFileError("%s: unclosed placeholder" % where)
            key = template[i + 1:j].strip()
            if re.fullmatch(r"\d+", key):
                k = int(key)
                if k < 1 or k > len(fields):
                    raise RowFileError("%s: the row has no field {%d}" % (where, k))
                text = fields[k - 1]
            else:
                text = str(evaluate(key, env, where))
            out.append(text.replace("'", "''") if quoted else text)
            i = j + 1
            continue
        out.append(c)
        i += 1
    return "".join(out)


# ---- row files ----

class Column:
    def __init__(self, cls, name, props, where):
        if not re.fullmatch(r"T\w+", cls):
            raise RowFileError("%s: %r is not a class name" % (where, cls))
        self.cls, self.name, self.props, self.where = cls, name, props, where
        # the row fields it uses, so that a "-" field leaves it out
        self.uses = {int(k) for t in [name] + [v for _, v in props] for k in re.findall(r"\{\s*(\d+)\s*\}", t)}


def parse_row_file(path):
    """(panel, [(name, class, [(prop, value)])]) of one row file."""
    key = os.path.splitext(os.path.basename(path))[0]
    panel = key
    top, pitch = 40, 20
    columns = []
    columns_used = False
    row_index = 0
    objects = []
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    for number, raw in enumerate(lines, 1):
        where = "%s:%d" % (os.path.relpath(path), number)
        line = raw.strip()
        if not line or line.startswith("#"):
            continue
        word, _, rest = line.partition(" ")
        rest = rest.strip()
        if word == "panel":
            if not re.fullmatch(r"\w+", rest):
                raise RowFileError("%s: panel needs a component name" % where)
            panel = rest
        elif word in ("top", "pitch"):
            if not re.fullmatch(r"-?\d+", rest):
                raise RowFileError("%s: %s needs a whole number" % (where, word))
            if word == "top":
                top = int(rest)
            else:
                pitch = int(rest)
        elif word == "column":
            if columns_used:
                columns, columns_used = [], False
            head, *props = [p.strip() for p in rest.split(";")]
            parts = head.split()
            if len(parts) != 2:
                raise RowFileError("%s: column needs a class and a name pattern" % where)
            pairs = []
            for p in props:
                if not p:
                    continue
                name, eq, value = p.partition("=")
                if not eq or not re.fullmatch(r"[A-Za-z][\w.]*", name.strip()) or not value.strip():
                    raise RowFileError("%s: %r is not 'Prop = value'" % (where, p))
                pairs.append((name.strip(), value.strip()))
            columns.append(Column(parts[0], parts[1], pairs, where))
        elif word == "skip":
            top += pitch
            row_index += 1
        elif word in ("row", "repeat"):
            if not columns:
                raise RowFileError("%s: a row before any column" % where)
            count = 1
            if word == "repeat":
                m = re.fullmatch(r"(\d+)\s*:\s*(.*)", rest)
                if not m or int(m.group(1)) < 1:
                    raise RowFileError("%s: repeat needs 'N: fields'" % where)
                count, rest = int(m.group(1)), m.group(2)
            fields = [x.strip() for x in rest.split("|")] if rest else []
            columns_used = True
            for n in range(1, count + 1):
                env = {"n": n, "row": row_index, "top": top}
                for col in columns:
                    if any(k <= len(fields) and fields[k - 1] == "-" for k in col.uses):
                        continue
                    name = substitute(col.name, fields, env, where)
                    if not re.fullmatch(r"[A-Za-z_]\w*", name):
                        raise RowFileError("%s: %r is not a component name" % (where, name))
                    props = [(p, substitute(v, fields, env, where)) for p, v in col.props]
                    if not any(p == "Top" for p, _ in props):
                        props.insert(1 if props and props[0][0] == "Left" else 0, ("Top", str(top)))
                    objects.append((name, col.cls, props))
                top += pitch
                row_index += 1
        else:
            raise RowFileError("%s: unknown statement %r" % (where, word))
    return panel, objects


def render(objects, indent):
    out = []
    for name, cls, props in objects:
        out.append("%sobject %s: %s" % (indent, name, cls))
        for p, v in props:
            out.append("%s  %s = %s" % (indent, p, v))
        out.append("%send" % indent)
    return out


# ---- form files ----

def find_block(lines, key):
    """(begin, end) line indexes of a key's markers, or None."""
    begin = end = None
    for i, line in enumerate(lines):
        s = line.strip()
        if s == BEGIN + key:
            begin = i
        elif s == END + key and begin is not None:
            end = i
            return begin, end
    return None


def panel_end(lines, panel):
    """(index of the panel's own "end" line, indentation of its children), or None."""
    for i, line in enumerate(lines):
        m = re.match(r"(\s*)object %s: \w+\s*$" % re.escape(panel), line)
        if not m:
            continue
        depth = len(m.group(1))
        for j in range(i + 1, len(lines)):
            if lines[j].strip() == "end" and len(lines[j]) - len(lines[j].lstrip()) == depth:
                return j, " " * (depth + 2)
        return None
    return None


def generate(root):
    """{form path: (old text, new text)} and the list of errors."""
    forms = {p: open(p, encoding="utf-8").read() for p in sorted(glob.glob(os.path.join(root, "forms", "*.dfm")))}
    lines = {p: t.split("\n") for p, t in forms.items()}
    row_files = sorted(glob.glob(os.path.join(root, "tools", "formrows", "*.txt")))
    errors = []
    keys = set()
    made = {}  # name -> where it was made, across all row files
    for row_file in row_files:
        key = os.path.splitext(os.path.basename(row_file))[0]
        keys.add(key)
        try:
            panel, objects = parse_row_file(row_file)
        except RowFileError as e:
            errors.append(str(e))
            continue
        where = os.path.relpath(row_file)
        holding = [p for p, ls in lines.items() if find_block(ls, key)] or \
            [p for p, ls in lines.items() if panel_end(ls, panel)]
        if len(holding) != 1:
            errors.append("%s: %s the panel %s" % (
                where, "no form file holds" if not holding else "more than one form file holds", panel))
            continue
        target = holding[0]
        ls = lines[target]
        block = find_block(ls, key)
        if block is None:
            end, indent = panel_end(ls, panel)
            ls[end:end] = [indent + BEGIN + key, indent + END + key]
            block = (end, end + 1)
        indent = ls[block[0]][:len(ls[block[0]]) - len(ls[block[0]].lstrip())]
        owner = panel_end(ls, panel)
        if owner is None or not (block[1] < owner[0] and owner[1] == indent):
            errors.append("%s: the markers of %s are not directly inside %s" % (where, key, panel))
            continue
        for name, _, _ in objects:
            if name in made:
                errors.append("%s: %s is made twice (also by %s)" % (where, name, made[name]))
            made[name] = where
        ls[block[0] + 1:block[1]] = render(objects, indent)
    # names that a hand-written part of any form already holds
    for path, ls in lines.items():
        ranges = []
        for key in keys:
            b = find_block(ls, key)
            if b:
                ranges.append(b)
        held = {}
        for i, line in enumerate(ls):
            if any(b[0] <= i <= b[1] for b in ranges):
                continue
            m = re.match(r"\s*object (\w+):", line)
            if m:
                held[m.group(1)] = i + 1
        for name, where in made.items():
            if name in held:
                errors.append("%s: %s is already in %s line %d" % (where, name, os.path.relpath(path), held[name]))
    # blocks whose row file is gone
    for path, ls in lines.items():
        i = 0
        while i < len(ls):
            s = ls[i].strip()
            if s.startswith(BEGIN) and s[len(BEGIN):] not in keys:
                key = s[len(BEGIN):]
                b = find_block(ls, key)
                if b is None:
                    errors.append("%s: %s has no end marker" % (os.path.relpath(path), key))
                    break
                del ls[b[0]:b[1] + 1]
                continue
            i += 1
    return {p: (forms[p], "\n".join(lines[p])) for p in forms}, errors


def main():
    ap = argparse.ArgumentParser(description="Writes generated rows of components into forms/*.dfm.")
    ap.add_argument("--check", action="store_true", help="exit 1 when a form file is out of date")
    ap.add_argument("--root", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    args = ap.parse_args()
    results, errors = generate(os.path.abspath(args.root))
    if errors:
        for e in errors:
            print("formrows: " + e, file=sys.stderr)
        return 2
    stale = [p for p, (old, new) in results.items() if old != new]
    if args.check:
        if stale:
            print("formrows: out of date (run python3 tools/formrows.py): " + ", ".join(
                os.path.relpath(p, args.root) for p in stale))
            return 1
        return 0
    for p in stale:
        with open(p, "w", encoding="utf-8", newline="") as f:
            f.write(results[p][1])
    print("formrows: wrote %d form file(s)" % len(stale))
    return 0


if __name__ == "__main__":
    sys.exit(main())
