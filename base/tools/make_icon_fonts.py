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
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont, newTable
from fontTools.ttLib.tables._c_m_a_p import cmap_format_4

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import micon_glyphs  # noqa: E402

SEGOE_COUNT = 1266
SYSTEM_FIRST, SYSTEM_LAST = 0xE700, 0xF65C
COMPILED_FIRST, COMPILED_LAST = 0xEA01, 0xEF3F
# Two symbols share the glyph of the symbol before them.
COMPILED_REPEATS = (600, 1100)
# The largest ink of a glyph, as a share of the em.
INK_EXTENT = 0.86
FLUENT = (("Resizable", "vln_fluent_resizable", 5332), ("Filled", "vln_fluent_filled", 9039),
          ("Regular", "vln_fluent_regular", 8914))


def fail(message):
    sys.stderr.write("make_icon_fonts: %s\n" % message)
    sys.exit(1)


def read_symbols(path):
    """Rows (symbol, name or None, system code or None, compiled code or None, outline names or None)."""
    rows = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            parts = line.split()
            if len(parts) != 5:
                fail("%s: bad line: %s" % (path, line))
            try:
                symbol = int(parts[0])
                system, compiled = (None if p == "-" else int(p, 16) for p in parts[2:4])
            except ValueError:
                fail("%s: bad number: %s" % (path, line))
            if not 0 < symbol < SEGOE_COUNT:
                fail("%s: symbol out of range: %d" % (path, symbol))
            name = None if parts[1] == "-" else parts[1]
            outline = None if parts[4] == "-" else parts[4].split("|")
            rows.append((symbol, name, system, compiled, outline))
    symbols = [r[0] for r in rows]
    if symbols != sorted(set(symbols)):
        fail("%s: symbols must be unique and ascending" % path)
    codes = [r[2] for r in rows if r[2] is not None]
    if len(set(codes)) != len(codes) or any(not SYSTEM_FIRST <= c <= SYSTEM_LAST for c in codes):
        fail("%s: system codes must be distinct and in range" % path)
    anchors = [(r[0], r[3]) for r in rows if r[3] is not None]
    if not anchors or anchors[0] != (1, COMPILED_FIRST) or anchors[-1] != (SEGOE_COUNT - 1, COMPILED_LAST):
        fail("%s: the compiled codes must run from %d = %04X to %d = %04X"
             % (path, 1, COMPILED_FIRST, SEGOE_COUNT - 1, COMPILED_LAST))
    for (s0, c0), (s1, c1) in zip(anchors, anchors[1:]):
        # Every symbol between two anchors needs a code of its own.
        if c1 - c0 < s1 - s0:
            fail("%s: too few compiled codes between symbols %d and %d" % (path, s0, s1))
    if any(s in COMPILED_REPEATS or s - 1 in COMPILED_REPEATS for s, _ in anchors):
        fail("%s: a given compiled code must not sit on a repeated one" % path)
    return rows, anchors


def compiled_code(anchors, symbol):
    for (s0, c0), (s1, c1) in zip(anchors, anchors[1:]):
        if s0 <= symbol <= s1:
            return c0 + ((symbol - s0) * (c1 - c0) * 2 + (s1 - s0)) // (2 * (s1 - s0))
    fail("symbol without compiled code: %d" % symbol)


def segoe_table(named, anchors):
    by_symbol = {r[0]: r for r in named}
    used = {r[2] for r in named if r[2] is not None}
    pool = (c for c in range(SYSTEM_FIRST, SYSTEM_LAST + 1) if c not in used)
    table = [(0, 0, 0)]
    for symbol in range(1, SEGOE_COUNT):
        row = by_symbol.get(symbol)
        system = row[2] if row and row[2] is not None else next(pool)
        compiled = compiled_code(anchors, symbol)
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


def build_font(sources, code_to_outline, family, out_path):
    """sources: {"Regular": (ttf path, map), "Filled": (ttf path, map)}; the font is built on the Regular one.
    code_to_outline: code -> Fluent outline names (alternatives), or a (theme, index) of micon_glyphs."""
    fonts = {kind: TTFont(path) for kind, (path, _) in sources.items()}
    cmaps = {kind: font.getBestCmap() for kind, font in fonts.items()}
    glyph_of = {}
    for code, names in code_to_outline.items():
        if isinstance(names, tuple):
            glyph_of[code] = ("Generated", names)
            continue
        for name in names:
            kind = "Filled" if name.endswith("Filled") else "Regular"
            font_map = sources[kind][1]
            if name in font_map and font_map[name] in cmaps[kind]:
                glyph_of[code] = (kind, cmaps[kind][font_map[name]])
                break
        else:
            fail("no outline among %s" % "|".join(names))
    font = fonts["Regular"]
    options = subset.Options()
    options.layout_features = []
    options.drop_tables += ["GSUB", "GPOS", "GDEF"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.glyph_names = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(glyphs=sorted({g for kind, g in glyph_of.values() if kind == "Regular"}))
    subsetter.subset(font)

    # Outlines of the Filled font are copied in under names of their own.
    filled = fonts["Filled"]
    if filled["head"].unitsPerEm != font["head"].unitsPerEm:
        fail("the Regular and Filled fonts differ in units per em")
    glyf, hmtx = font["glyf"], font["hmtx"]
    order = list(font.getGlyphOrder())
    cmap_glyphs = {}
    em = font["head"].unitsPerEm
    for code, (kind, glyph) in glyph_of.items():
        if kind == "Regular":
            cmap_glyphs[code] = glyph
            continue
        if kind == "Generated":
            name = "gen.%s.%d" % glyph
            if name not in glyf.glyphs:
                glyf.glyphs[name] = generated_glyph(glyph, em)
                glyf.glyphs[name].recalcBounds(glyf)
                hmtx.metrics[name] = (em, glyf.glyphs[name].xMin)
                order.append(name)
            cmap_glyphs[code] = name
            continue
        name = "filled." + glyph
        if name not in glyf.glyphs:
            source = filled["glyf"][glyph]
            if source.isComposite():
                fail("composite outline in the Filled font: %s" % glyph)
            glyf.glyphs[name] = source
            hmtx.metrics[name] = filled["hmtx"][glyph]
            order.append(name)
        cmap_glyphs[code] = name
    font.setGlyphOrder(order)
    glyf.glyphOrder = order
    centre_glyphs(font, set(cmap_glyphs.values()))

    table = newTable("cmap")
    table.tableVersion = 0
    table.tables = []
    for platform, encoding in ((0, 3), (3, 1)):
        sub = cmap_format_4(4)
        sub.platformID, sub.platEncID, sub.language = platform, encoding, 0
        sub.cmap = dict(cmap_glyphs)
        table.tables.append(sub)
    font["cmap"] = table

    names = font["name"]
    names.names = []
    for name_id, text in ((1, family), (2, "Regular"), (3, family + " Regular"), (4, family),
                          (5, "Version 1.0"), (6, family.replace(" ", ""))):
        names.setName(text, name_id, 3, 1, 0x409)
        names.setName(text, name_id, 1, 0, 0)
    os2 = font["OS/2"]
    os2.usFirstCharIndex = min(cmap_glyphs)
    os2.usLastCharIndex = max(cmap_glyphs)
    font.save(out_path)


def generated_glyph(key, em):
    pen = TTGlyphPen(None)
    for contour, curved in micon_glyphs.outline_points(micon_glyphs.design(*key), em):
        if curved:
            pen.qCurveTo(*contour, None)
            pen.closePath()
            continue
        pen.moveTo(contour[0])
        for point in contour[1:]:
            pen.lineTo(point)
        pen.closePath()
    return pen.glyph()


def centre_glyphs(font, names):
    """Moves the ink of each glyph to the middle of the em box; the Fluent outlines start at the origin,
    and a text drawn centred in a rectangle centres the em box, not the ink. Ink wider or taller than
    INK_EXTENT of the em is scaled down, so that small sizes keep a pixel of room at the edges."""
    glyf, hmtx = font["glyf"], font["hmtx"]
    em = font["head"].unitsPerEm
    hhea = font["hhea"]
    middle_y = (hhea.ascent + hhea.descent) / 2.0
    for name in sorted(names):
        glyph = glyf[name]
        if glyph.isComposite():
            fail("composite outline: %s" % name)
        if glyph.numberOfContours == 0:
            continue
        glyph.recalcBounds(glyf)
        extent = max(glyph.xMax - glyph.xMin, glyph.yMax - glyph.yMin)
        if extent > INK_EXTENT * em:
            factor = INK_EXTENT * em / extent
            glyph.coordinates.scale((factor, factor))
            glyph.coordinates.toInt()
            glyph.recalcBounds(glyf)
        dx = int(round(em / 2.0 - (glyph.xMin + glyph.xMax) / 2.0))
        dy = int(round(middle_y - (glyph.yMin + glyph.yMax) / 2.0))
        glyph.coordinates.translate((dx, dy))
        glyph.recalcBounds(glyf)
        hmtx.metrics[name] = (em, glyph.xMin)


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

    named, anchors = read_symbols(args.symbols)
    table = segoe_table(named, anchors)
    sources = {kind: (os.path.join(args.fluent, "FluentSystemIcons-%s.ttf" % kind), load_map(args.fluent, kind))
               for kind in ("Regular", "Filled")}

    # Every symbol of the table draws a glyph of its own: the outline its row names, else one composed for it
    # in the theme of the rows around it.
    outlines = {symbol: outline for symbol, _, _, _, outline in named if outline}
    for symbol, theme, index in micon_glyphs.assign_themes(named, SEGOE_COUNT):
        outlines[symbol] = (theme, index)
    compiled_outline = {}
    system_outline = {}
    for symbol, compiled, system in table[1:]:
        outline = outlines[symbol]
        if compiled not in compiled_outline or symbol in outlines:
            compiled_outline[compiled] = outline
        system_outline[system] = outline
    build_font(sources, compiled_outline, "micon_nb", os.path.join(args.out, "micon.ttf"))
    build_font(sources, system_outline, "Segoe MDL2 Assets", os.path.join(args.out, "segoe-mdl2-test.ttf"))

    lines = ["// Generated by make_icon_fonts.py; do not edit.\n"]
    lines += ["{%d, 0x%04X, 0x%04X},\n" % row for row in table]
    lines.append("{-1, 0xFFFF, 0xFFFF},\n")
    write_if_changed(os.path.join(args.out, "vln_segoe_symbols.inc"), "".join(lines))

    lines = ["// Generated by make_icon_fonts.py; do not edit.\n"]
    for symbol, name, _, _, _ in named:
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
