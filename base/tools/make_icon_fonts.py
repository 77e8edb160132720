#!/usr/bin/env python3
"""Builds the icon-font pieces of the base library from the pinned Fluent fonts.

Outputs (all into --out):
  micon.ttf                  the compiled-in fallback font, family "micon_nb"
  segoe-mdl2-test.ttf        a tiny font named "Segoe MDL2 Assets" for the tests of the system-font branch
  vln_segoe_symbols.inc      rows {symbol, compiled-in code, system code} of SegoeMDL2Font
  vln_segoe_names.inc        static_asserts that keep the header's enumerators in step with the rows
  vln_fluent_symbols.inc     the three Fluent code-point tables
  vln_icon_fonts.qrc         resources ":/res/Fonts/..."
"""

import argparse
import json
import logging
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont, newTable
from fontTools.ttLib.tables._c_m_a_p import cmap_format_4

SEGOE_COUNT = 1266
SYSTEM_FIRST, SYSTEM_LAST = 0xE700, 0xF65C
# Compiled-in code of the anchor symbols; symbols between them are spread evenly.
COMPILED_ANCHORS = [(1, 0xEA01), (697, 0xECE7), (841, 0xED7E), (968, 0xEE04), (1265, 0xEF3F)]
# Two symbols share the glyph of the symbol before them.
COMPILED_REPEATS = (600, 1100)
FLUENT = (("Resizable", "vln_fluent_resizable", 5332), ("Filled", "vln_fluent_filled", 9039),
          ("Regular", "vln_fluent_regular", 8914))


def fail(message):
    sys.stderr.write("make_icon_fonts: %s\n" % message)
    sys.exit(1)


def read_symbols(path):
    rows = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            parts = line.split()
            if len(parts) != 4:
                fail("%s: bad line: %s" % (path, line))
            symbol, name, code, outline = int(parts[0]), parts[1], int(parts[2], 16), parts[3]
            if not 0 < symbol < SEGOE_COUNT:
                fail("%s: symbol out of range: %d" % (path, symbol))
            rows.append((symbol, None if name == "-" else name, code, None if outline == "-" else outline.split("|")))
    symbols = [r[0] for r in rows]
    if symbols != sorted(set(symbols)):
        fail("%s: symbols must be unique and ascending" % path)
    codes = [r[2] for r in rows]
    if len(set(codes)) != len(codes) or any(not SYSTEM_FIRST <= c <= SYSTEM_LAST for c in codes):
        fail("%s: system codes must be distinct and in range" % path)
    return rows


def compiled_code(symbol):
    for (s0, c0), (s1, c1) in zip(COMPILED_ANCHORS, COMPILED_ANCHORS[1:]):
        if s0 <= symbol <= s1:
            return c0 + ((symbol - s0) * (c1 - c0) * 2 + (s1 - s0)) // (2 * (s1 - s0))
    fail("symbol without compiled code: %d" % symbol)


def segoe_table(named):
    by_symbol = {r[0]: r for r in named}
    used = {r[2] for r in named}
    pool = (c for c in range(SYSTEM_FIRST, SYSTEM_LAST + 1) if c not in used)
    table = [(0, 0, 0)]
    for symbol in range(1, SEGOE_COUNT):
        system = by_symbol[symbol][2] if symbol in by_symbol else next(pool)
        compiled = compiled_code(symbol)
        if symbol in COMPILED_REPEATS:
            compiled = table[-1][1]
        table.append((symbol, compiled, system))
    return table


def load_map(fonts_dir, kind):
    path = os.path.join(fonts_dir, "FluentSystemIcons-%s.json" % kind)
    try:
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
    except (OSError, ValueError) as e:
        fail("cannot read %s: %s" % (path, e))
    if not isinstance(data, dict) or not all(isinstance(v, int) for v in data.values()):
        fail("%s is not a name to code point map" % path)
    return data


def fluent_table(fonts_dir, kind, count):
    data = load_map(fonts_dir, kind)
    if kind == "Resizable":
        codes = sorted(data.values())
        if codes != list(range(0xE000, 0xE000 + len(codes))):
            fail("the Resizable map is not one run from U+E000")
    else:
        codes = [data[name] for name in sorted(data, key=lambda n: n.encode("utf-8"))]
    if len(codes) != count or len(set(codes)) != count:
        fail("FluentSystemIcons-%s: expected %d distinct code points, found %d" % (kind, count, len(set(codes))))
    return codes


def build_font(regular_path, regular_map, code_to_outline, family, out_path):
    font = TTFont(regular_path)
    cmap = font.getBestCmap()
    glyph_of = {}
    for code, names in code_to_outline.items():
        for name in names:
            if name in regular_map and regular_map[name] in cmap:
                glyph_of[code] = cmap[regular_map[name]]
                break
        else:
            fail("no outline among %s" % "|".join(names))
    options = subset.Options()
    options.layout_features = []
    options.drop_tables += ["GSUB", "GPOS", "GDEF"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.glyph_names = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(glyphs=sorted(set(glyph_of.values())))
    subsetter.subset(font)

    table = newTable("cmap")
    table.tableVersion = 0
    table.tables = []
    for platform, encoding in ((0, 3), (3, 1)):
        sub = cmap_format_4(4)
        sub.platformID, sub.platEncID, sub.language = platform, encoding, 0
        sub.cmap = dict(glyph_of)
        table.tables.append(sub)
    font["cmap"] = table

    names = font["name"]
    names.names = []
    for name_id, text in ((1, family), (2, "Regular"), (3, family + " Regular"), (4, family),
                          (5, "Version 1.0"), (6, family.replace(" ", ""))):
        names.setName(text, name_id, 3, 1, 0x409)
        names.setName(text, name_id, 1, 0, 0)
    os2 = font["OS/2"]
    os2.usFirstCharIndex = min(glyph_of)
    os2.usLastCharIndex = max(glyph_of)
    font.save(out_path)


def write_if_changed(path, text):
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except OSError:
        pass
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    logging.getLogger("fontTools").setLevel(logging.ERROR)
    parser = argparse.ArgumentParser()
    parser.add_argument("--fluent", required=True, help="folder of the Fluent fonts and maps")
    parser.add_argument("--symbols", required=True, help="named rows of the Segoe table")
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)

    named = read_symbols(args.symbols)
    table = segoe_table(named)
    regular_path = os.path.join(args.fluent, "FluentSystemIcons-Regular.ttf")
    regular_map = load_map(args.fluent, "Regular")

    compiled_outline = {}
    system_outline = {}
    for symbol, _, system, outline in named:
        if outline:
            compiled_outline[table[symbol][1]] = outline
            system_outline[system] = outline
    build_font(regular_path, regular_map, compiled_outline, "micon_nb", os.path.join(args.out, "micon.ttf"))
    build_font(regular_path, regular_map, system_outline, "Segoe MDL2 Assets",
               os.path.join(args.out, "segoe-mdl2-test.ttf"))

    lines = ["// Generated by make_icon_fonts.py; do not edit.\n"]
    lines += ["{%d, 0x%04X, 0x%04X},\n" % row for row in table]
    lines.append("{-1, 0xFFFF, 0xFFFF},\n")
    write_if_changed(os.path.join(args.out, "vln_segoe_symbols.inc"), "".join(lines))

    lines = ["// Generated by make_icon_fonts.py; do not edit.\n"]
    for symbol, name, _, _ in named:
        if name:
            lines.append("static_assert(SegoeMDL2Font::%s == %d, \"symbol table out of step\");\n" % (name, symbol))
    write_if_changed(os.path.join(args.out, "vln_segoe_names.inc"), "".join(lines))

    lines = ["// Generated by make_icon_fonts.py; do not edit.\n"]
    for kind, array, count in FLUENT:
        codes = fluent_table(args.fluent, kind, count)
        lines.append("static const char32_t %s[%d] = {\n" % (array, count))
        for i in range(0, count, 12):
            lines.append("    " + ", ".join("0x%X" % c for c in codes[i:i + 12]) + ",\n")
        lines.append("};\n")
    write_if_changed(os.path.join(args.out, "vln_fluent_symbols.inc"), "".join(lines))

    fluent_dir = os.path.abspath(args.fluent)
    lines = ['<!DOCTYPE RCC><RCC version="1.0">\n<qresource prefix="/res/Fonts">\n',
             '    <file alias="micon.ttf">%s</file>\n' % os.path.abspath(os.path.join(args.out, "micon.ttf"))]
    for kind, _, _ in FLUENT:
        lines.append('    <file alias="FluentSystemIcons-%s.ttf">%s</file>\n'
                     % (kind, os.path.join(fluent_dir, "FluentSystemIcons-%s.ttf" % kind)))
    lines.append("</qresource>\n</RCC>\n")
    write_if_changed(os.path.join(args.out, "vln_icon_fonts.qrc"), "".join(lines))


if __name__ == "__main__":
    main()
