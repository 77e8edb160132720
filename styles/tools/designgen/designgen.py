#!/usr/bin/env python3
"""Writes the built-in design documents of the design-driven styles.

The designs are data, generated here from tables so that both stay consistent:
colour tables per theme, shape helpers with explicit canonical geometry and
anchors, and state templates per control family.  Run it after changing a table:

    python3 styles/tools/designgen/designgen.py styles/res

It writes WindowsUI/WindowsUIStyle.design and Microsoft365/Microsoft365Style.design
(XML text); the build converts them to the binary twins the styles load.
Output is deterministic: ids are derived from names.
"""

import os
import sys
import uuid
from xml.sax.saxutils import escape, quoteattr

NAMESPACE = uuid.UUID("6b1c5d2e-8f41-4c7a-9d3b-2a7e0c4f5b18")


def uid(*parts):
    return str(uuid.uuid5(NAMESPACE, "/".join(parts)))


def num(value):
    """Shortest text for a real number in the C locale."""
    if isinstance(value, bool):
        return "true" if value else "false"
    if isinstance(value, int):
        return str(value)
    text = ("%.4f" % value).rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


class E:
    """A tiny element tree that prints deterministic, indented XML."""

    def __init__(self, tag, attrs=None, children=None, text=None):
        self.tag = tag
        self.attrs = dict(attrs or {})
        self.children = [c for c in (children or []) if c is not None]
        self.text = text

    def add(self, *children):
        self.children.extend(c for c in children if c is not None)
        return self

    def write(self, out, depth=0):
        pad = "  " * depth
        attrs = "".join(" %s=%s" % (k, quoteattr(v if isinstance(v, str) else num(v)))
                        for k, v in self.attrs.items())
        if self.text is not None:
            out.append("%s<%s%s>%s</%s>" % (pad, self.tag, attrs, escape(self.text), self.tag))
        elif not self.children:
            out.append("%s<%s%s/>" % (pad, self.tag, attrs))
        else:
            out.append("%s<%s%s>" % (pad, self.tag, attrs))
            for child in self.children:
                child.write(out, depth + 1)
            out.append("%s</%s>" % (pad, self.tag))


# ---------------------------------------------------------------------------
# Colour tables.  Values are #AARRGGBB.  Two themes each: light first.

PALETTE_ROLES = ["WindowText", "Button", "Light", "Midlight", "Dark", "Mid", "Text",
                 "BrightText", "ButtonText", "Base", "Window", "Shadow", "Highlight",
                 "HighlightedText", "Link", "LinkVisited", "AlternateBase", "ToolTipBase",
                 "ToolTipText", "PlaceholderText", "Accent"]


def light_palette(accent, accent_text):
    active = {
        "WindowText": "#ff1b1b1b", "Button": "#fffbfbfb", "Light": "#ffffffff",
        "Midlight": "#ffe5e5e5", "Dark": "#ff8a8a8a", "Mid": "#ffc4c4c4",
        "Text": "#ff1b1b1b", "BrightText": "#ffffffff", "ButtonText": "#ff1b1b1b",
        "Base": "#ffffffff", "Window": "#fff3f3f3", "Shadow": "#ff000000",
        "Highlight": accent, "HighlightedText": accent_text, "Link": accent,
        "LinkVisited": "#ff7a3b9e", "AlternateBase": "#fff7f7f7", "ToolTipBase": "#fff9f9f9",
        "ToolTipText": "#ff1b1b1b", "PlaceholderText": "#ff6b6b6b", "Accent": accent,
    }
    disabled = {
        "WindowText": "#ffa0a0a0", "Text": "#ffa0a0a0", "ButtonText": "#ffa0a0a0",
        "Button": "#fff5f5f5", "Base": "#fffafafa", "Highlight": "#ffc6c6c6",
        "HighlightedText": "#ffffffff", "PlaceholderText": "#ffbdbdbd", "Link": "#ffa0a0a0",
        "Accent": "#ffc6c6c6",
    }
    inactive = {"Highlight": "#ffcfe1f5", "HighlightedText": "#ff1b1b1b"}
    return active, disabled, inactive


def dark_palette(accent, accent_text, link):
    active = {
        "WindowText": "#ffffffff", "Button": "#ff2d2d2d", "Light": "#ff454545",
        "Midlight": "#ff383838", "Dark": "#ff141414", "Mid": "#ff2a2a2a",
        "Text": "#ffffffff", "BrightText": "#ffffffff", "ButtonText": "#ffffffff",
        "Base": "#ff2b2b2b", "Window": "#ff202020", "Shadow": "#ff000000",
        "Highlight": accent, "HighlightedText": accent_text, "Link": link,
        "LinkVisited": "#ffd7a8ff", "AlternateBase": "#ff323232", "ToolTipBase": "#ff2c2c2c",
        "ToolTipText": "#ffffffff", "PlaceholderText": "#ffa8a8a8", "Accent": accent,
    }
    disabled = {
        "WindowText": "#ff787878", "Text": "#ff787878", "ButtonText": "#ff787878",
        "Button": "#ff2a2a2a", "Base": "#ff262626", "Highlight": "#ff4a4a4a",
        "HighlightedText": "#ffa0a0a0", "PlaceholderText": "#ff5e5e5e", "Link": "#ff787878",
        "Accent": "#ff4a4a4a",
    }
    inactive = {"Highlight": "#ff3a4b5c", "HighlightedText": "#ffffffff"}
    return active, disabled, inactive


# Design colours that are not palette roles: fills and strokes of controls.
def light_colors(f):
    return {
        "Control / Fill": "#fffdfdfd", "Control / Fill Hover": "#fff5f5f5",
        "Control / Fill Pressed": "#ffefefef", "Control / Fill Disabled": "#fff7f7f7",
        "Control / Stroke": "#ffd4d4d4", "Control / Stroke Strong": "#ff8a8a8a",
        "Control / Indicator Stroke": "#ff8a8a8a",
        "Subtle / Hover": "#0f000000", "Subtle / Pressed": "#0a000000",
        "Accent / Fill": f["accent"][0], "Accent / Hover": f["accent_hover"][0],
        "Accent / Pressed": f["accent_pressed"][0], "Accent / Disabled": "#ffc6c6c6",
        "Accent / Text": "#ffffffff", "Accent / Tint": f["tint"][0],
        "Focus / Stroke": "#ff1b1b1b", "Divider": "#ffe3e3e3",
        "Track": "#ffc9c9c9", "Thumb": "#ff8a8a8a", "Thumb / Hover": "#ff6e6e6e",
        "Card": "#fffbfbfb", "Card / Stroke": "#ffdedede", "Shadow": "#24000000",
        "Close / Hover": "#ffc42b1c", "Close / Pressed": "#ffc83c30", "Close / Glyph": "#ffffffff",
        "Text / Secondary": "#ff5f5f5f", "Window / Title": "#ffeeeeee",
        "Header": "#fff9f9f9", "Knob": "#ffffffff", "Rubber / Fill": "#330067c0",
        "Key Tip": "#ff3b3b3b", "Key Tip / Text": "#ffffffff",
        "Contextual": f["contextual"][0],
    }


def dark_colors(f):
    return {
        "Control / Fill": "#ff2d2d2d", "Control / Fill Hover": "#ff353535",
        "Control / Fill Pressed": "#ff272727", "Control / Fill Disabled": "#ff2a2a2a",
        "Control / Stroke": "#ff454545", "Control / Stroke Strong": "#ff9a9a9a",
        "Control / Indicator Stroke": "#ffa0a0a0",
        "Subtle / Hover": "#14ffffff", "Subtle / Pressed": "#0cffffff",
        "Accent / Fill": f["accent"][1], "Accent / Hover": f["accent_hover"][1],
        "Accent / Pressed": f["accent_pressed"][1], "Accent / Disabled": "#ff4a4a4a",
        "Accent / Text": f["accent_text"][1], "Accent / Tint": f["tint"][1],
        "Focus / Stroke": "#ffffffff", "Divider": "#ff3d3d3d",
        "Track": "#ff5c5c5c", "Thumb": "#ff9f9f9f", "Thumb / Hover": "#ffc5c5c5",
        "Card": "#ff2c2c2c", "Card / Stroke": "#ff474747", "Shadow": "#50000000",
        "Close / Hover": "#ffc42b1c", "Close / Pressed": "#ffb2271a", "Close / Glyph": "#ffffffff",
        "Text / Secondary": "#ffc8c8c8", "Window / Title": "#ff1c1c1c",
        "Header": "#ff272727", "Knob": "#ff1b1b1b", "Rubber / Fill": "#3360cdff",
        "Key Tip": "#ffe6e6e6", "Key Tip / Text": "#ff1b1b1b",
        "Contextual": f["contextual"][1],
    }


FLAVOURS = {
    "WindowsUI": {
        "file": "WindowsUI/WindowsUIStyle.design",
        "themes": ["Light Theme", "Dark Theme"],
        "accent": ("#ff005fb8", "#ff60cdff"),
        "accent_hover": ("#ff1a6fc0", "#ff59bfee"),
        "accent_pressed": ("#ff3380c6", "#ff52acd9"),
        "accent_text": ("#ffffffff", "#ff000000"),
        # Translucent, so a tinted fill darkens or lightens whatever window colour it sits on
        # and the palette's text stays readable on it.
        "tint": ("#26005fb8", "#4060cdff"),
        "link": "#ff60cdff",
        "contextual": ("#ff9a4ccf", "#ffc08ae6"),
        "radius": 5.0,           # rounded controls
        "popup_radius": 10.0,    # rounder flyouts
        "margin": 14,            # layout margins of windows and pages
        "shadow": (16, 0, 6),    # soft, deep popup shadow: blur, x, y
        "title": "Window / Title",
        "core": "",
        # Type ramp in whole design pixels (fonts take whole pixels), control heights in
        # device pixels at 96 DPI: roomy controls.
        "type": {"body": 18, "caption": 15},
        "heights": {"button": 32, "edit": 32, "menu_item": 32, "item": 32, "tab": 36},
    },
    "Microsoft365": {
        "file": "Microsoft365/Microsoft365Style.design",
        "themes": ["Light Theme / Qt", "Dark Theme / Qt"],
        "accent": ("#ff0f6cbd", "#ff1e70c1"),
        "accent_hover": ("#ff115ea3", "#ff2b7fd0"),
        "accent_pressed": ("#ff0c3b5e", "#ff195fa3"),
        "accent_text": ("#ffffffff", "#ffffffff"),
        "tint": ("#260f6cbd", "#401e70c1"),
        "link": "#ff62abf5",
        "contextual": ("#ffc239b3", "#ffe07cd6"),
        "radius": 3.0,           # squarer controls
        "popup_radius": 4.0,     # tighter flyouts
        "margin": 10,            # denser layouts
        "shadow": (10, 0, 3),    # short, close popup shadow
        "title": "Palette / Window / Active",
        "core": "Core / ",
        # Dense documents-and-ribbon look: a smaller ramp and shorter controls.
        "type": {"body": 15, "caption": 14},
        "heights": {"button": 26, "edit": 26, "menu_item": 28, "item": 24, "tab": 30},
    },
}

# The styles draw a design unit at 0.8 pixel at 96 DPI.
UNIT = 0.8
FONT_SIZE = "body"        # names in the flavour's type ramp
SMALL_FONT_SIZE = "caption"


def units(pixels):
    return pixels / UNIT


class Design:
    """Collects the theme table and the components of one document."""

    def __init__(self, key):
        self.key = key
        self.f = FLAVOURS[key]
        self.colors = {}          # name -> uid
        self.color_values = []    # (name, [values per theme])
        self.components = []
        self.count = 0
        light_active, light_disabled, light_inactive = light_palette(self.f["accent"][0], self.f["accent_text"][0])
        dark_active, dark_disabled, dark_inactive = dark_palette(self.f["accent"][1], self.f["accent_text"][1],
                                                                self.f["link"])
        for role in PALETTE_ROLES:
            self.define("Palette / %s / Active" % role, [light_active[role], dark_active[role]])
        for role in PALETTE_ROLES:
            if role in light_disabled:
                self.define("Palette / %s / Disabled" % role, [light_disabled[role], dark_disabled[role]])
        for role in PALETTE_ROLES:
            if role in light_inactive:
                self.define("Palette / %s / Inactive" % role, [light_inactive[role], dark_inactive[role]])
        light, dark = light_colors(self.f), dark_colors(self.f)
        for name in light:
            self.define(name, [light[name], dark[name]])

    def font_size(self, size):
        """A type ramp name or a size in design units."""
        return self.f["type"][size] if isinstance(size, str) else size

    def height(self, control):
        return units(self.f["heights"][control])

    def define(self, name, values):
        self.colors[name] = uid(self.key, "color", name)
        self.color_values.append((name, values))

    def link(self, name):
        if name not in self.colors:
            raise KeyError("no colour named %r" % name)
        return self.colors[name]

    # -- appearance -------------------------------------------------------

    def fill(self, color):
        if color is None:
            return E("Fill", {"fillType": "none", "transparent": "true"})
        if color.startswith("#"):
            return E("Fill", {"fillType": "solid", "color": color})
        return E("Fill", {"fillType": "solid", "colorLink": self.link(color)})

    def appearance(self, fill=None, stroke=None, stroke_width=1.0, opacity=None,
                   shadow=False, cap="round", join="round", align="inside"):
        attrs = {}
        if opacity is not None:
            attrs["opacity"] = opacity
        a = E("Appearance", attrs)
        # An absent fill or stroke is the default one, which paints nothing.
        if fill is not None:
            a.add(self.fill(fill))
        if stroke is not None:
            a.add(E("Stroke", {"style": "solid", "cap": cap, "join": join, "alignType": align,
                               "width": stroke_width, "miterLimit": 4}, [self.fill(stroke)]))
        if not attrs and fill is None and stroke is None and not shadow:
            return None
        if shadow:
            blur, dx, dy = self.f["shadow"]
            a.add(E("Effects", {}, [E("Effect", {"Type": "dropShadow", "blurRadius": blur,
                                                "offsetX": dx, "offsetY": dy},
                                      [self.fill("Shadow")])]))
        return a


# ---------------------------------------------------------------------------
# Geometry: every shape gets its place, canonical geometry and anchors.
# A box is (x, y, w, h) inside an area of size (W, H).  Anchors: a string of
# l, r, t, b (edges that keep their distance) and w, h (fixed extents).

def place(box, area, anchors, align=None, spacing=None):
    x, y, w, h = box
    W, H = area
    attrs = {
        "tx": x, "ty": y,
        "canonicalWidth": w, "canonicalHeight": h,
        "canonicalLeft": 0 if align else x, "canonicalTop": 0 if align else y,
        "canonicalRight": 0 if align else W - x - w, "canonicalBottom": 0 if align else H - y - h,
    }
    if align:
        attrs["constraintAlign"] = align
        if spacing is not None:
            attrs["horizontalSpacing" if align in ("left", "right") else "verticalSpacing"] = spacing
    # Absent values read as zero; leave them out to keep the documents small.
    attrs = {k: v for k, v in attrs.items() if not (k.startswith(("canonicalLeft", "canonicalTop",
             "canonicalRight", "canonicalBottom", "tx", "ty")) and abs(v) < 1e-9)}
    for letter, name in (("l", "constraintLeft"), ("r", "constraintRight"), ("t", "constraintTop"),
                         ("b", "constraintBottom"), ("w", "constraintWidth"), ("h", "constraintHeight")):
        if letter in anchors:
            attrs[name] = "true"
    return attrs


FILL = "lrtb"          # stretch with the area
CENTER = "wh"          # fixed size, shares the slack on both sides


def radii(r):
    if isinstance(r, (int, float)):
        r = (r, r, r, r)
    names = ("radiusTopLeft", "radiusTopRight", "radiusBottomLeft", "radiusBottomRight")
    return {n: v for n, v in zip(names, r) if v}


def rect(d, name, box, area, anchors, fill=None, stroke=None, radius=0, stroke_width=1.0,
         visible=True, opacity=None, shadow=False, min_h=None, **extra):
    attrs = {"name": name} if name else {}
    attrs.update(place(box, area, anchors, extra.pop("align", None), extra.pop("spacing", None)))
    attrs.update({"width": box[2], "height": box[3]})
    attrs.update(radii(radius))
    if min_h:
        attrs["minimumHeight"] = min_h
    if not visible:
        attrs["visible"] = "false"
    d.count += 1
    return E("Rect", attrs, [d.appearance(fill, stroke, stroke_width, opacity, shadow)])


def ellipse(d, name, box, area, anchors, fill=None, stroke=None, stroke_width=1.0, visible=True):
    attrs = {"name": name} if name else {}
    attrs.update(place(box, area, anchors))
    if not visible:
        attrs["visible"] = "false"
    w, h = box[2], box[3]
    d.count += 1
    return E("Ellipse", attrs, [d.appearance(fill, stroke, stroke_width),
                                E("Center", {"x": w / 2.0, "y": h / 2.0}),
                                E("Radius", {"x": w / 2.0, "y": h / 2.0})])


def path(d, name, box, area, anchors, points, stroke, width=1.5, closed=False, fill=None,
         visible=True):
    """A glyph drawn as a polyline; points are in the box's own coordinates."""
    attrs = {"name": name} if name else {}
    attrs.update(place(box, area, anchors))
    if not visible:
        attrs["visible"] = "false"
    parts = E("Parts", {"count": len(points) + (1 if closed else 0)})
    for i, (px, py) in enumerate(points):
        parts.add(E("Part", {"type": "Move" if i == 0 else "Line", "x": px, "y": py}))
    if closed:
        parts.add(E("Part", {"type": "Close"}))
    d.count += 1
    return E("Path", attrs, [d.appearance(fill, stroke, width, align="central"), parts])


def text(d, name, box, area, anchors, content="", color="Palette / ButtonText / Active",
         align="left|vcenter", size=FONT_SIZE, weight=None, visible=True, frame="Area", min_h=None, **extra):
    attrs = {"name": name}
    attrs.update(place(box, area, anchors, extra.pop("align_dock", None)))
    # A control keeps its designed height however short its text measures.
    if min_h:
        attrs["minimumHeight"] = min_h
    if not visible:
        attrs["visible"] = "false"
    font = {"size": d.font_size(size)}
    if weight:
        font["weight"] = weight
    d.count += 1
    return E("Text", attrs, [
        d.appearance(color),
        E("RawText", {}, text=content),
        E("Font", font),
        E("Attributes", {"Align": align}),
        E("Frame", {"type": frame, "width": box[2], "height": box[3]}),
    ])


def painted_order(children):
    """Builders list children bottom to top; a document lists the topmost first
    (the painter draws children from the last to the first)."""
    return list(reversed([c for c in children if c is not None]))


def group(d, name, box, area, anchors, children, visible=True, clipping=False, **extra):
    attrs = {"name": name} if name else {}
    attrs.update(place(box, area, anchors, extra.pop("align", None), extra.pop("spacing", None)))
    attrs.update({"width": box[2], "height": box[3]})
    if clipping:
        attrs["clipping"] = "true"
    if not visible:
        attrs["visible"] = "false"
    d.count += 1
    return E("Group", attrs, [E("Children", {}, painted_order(children))])


def state(d, name, size, children, fill=None, stroke=None, radius=0, stroke_width=1.0,
          active=False, shadow=False, padding=None):
    attrs = {"name": name, "width": size[0], "height": size[1]}
    attrs.update(radii(radius))
    if padding:
        attrs.update({"paddingLeft": padding[0], "paddingTop": padding[1],
                      "paddingRight": padding[2], "paddingBottom": padding[3]})
    if active:
        attrs["active"] = "true"
    d.count += 1
    return E("State", attrs, [d.appearance(fill, stroke, stroke_width, shadow=shadow),
                              E("Children", {}, painted_order(children))])


def component(d, name, size, states, placed=False, box=None, area=None, anchors=FILL, visible=True):
    """A component: listed (kind 1) or placed inside another component (kind 3)."""
    attrs = {"name": name, "kind": 3 if placed else 1, "published": "false" if placed else "true",
             "class": uid(d.key, "class", name)}
    if placed:
        attrs.update(place(box, area, anchors))
        if not visible:
            attrs["visible"] = "false"
    else:
        attrs.update({"canonicalWidth": size[0], "canonicalHeight": size[1]})
    d.count += 1
    return E("Component", attrs, [E("States", {}, states)])


# ---------------------------------------------------------------------------
# State templates.  Each family lists its states; a state name carries the
# keywords the styles match ("Hover", "Pressed", "Disabled", "Checked" ...).

PUSH_STATES = ["Default", "Hover", "Pressed", "Disabled"]
CHECK_STATES = ["Default", "Hover", "Pressed", "Disabled",
                "Checked", "Checked / Hover", "Checked / Pressed", "Checked / Disabled"]
TRI_STATES = CHECK_STATES + ["PartiallyChecked", "PartiallyChecked / Hover",
                             "PartiallyChecked / Pressed", "PartiallyChecked / Disabled"]
SELECT_STATES = ["Default", "Hover", "Pressed", "Disabled", "Selected", "Selected / Hover",
                 "Selected / Pressed", "Selected / Disabled"]


def kw(name, word):
    return word in name


def control_fill(name, flat=False):
    if kw(name, "Disabled"):
        return None if flat else "Control / Fill Disabled"
    if kw(name, "Pressed"):
        return "Subtle / Pressed" if flat else "Control / Fill Pressed"
    if kw(name, "Hover"):
        return "Subtle / Hover" if flat else "Control / Fill Hover"
    return None if flat else "Control / Fill"


def accent_fill(name):
    if kw(name, "Disabled"):
        return "Accent / Disabled"
    if kw(name, "Pressed"):
        return "Accent / Pressed"
    if kw(name, "Hover"):
        return "Accent / Hover"
    return "Accent / Fill"


# Glyph point lists in a 10 x 10 box.
CHEVRON_DOWN = [(1.5, 3.5), (5, 7), (8.5, 3.5)]
CHEVRON_UP = [(1.5, 6.5), (5, 3), (8.5, 6.5)]
CHEVRON_RIGHT = [(3.5, 1.5), (7, 5), (3.5, 8.5)]
CHEVRON_LEFT = [(6.5, 1.5), (3, 5), (6.5, 8.5)]
CHECK_MARK = [(1.5, 5.2), (4, 7.7), (8.6, 2.4)]
CROSS_A = [(1.5, 1.5), (8.5, 8.5)]
DASH = [(2, 5), (8, 5)]


def scaled(points, s, dx=0.0, dy=0.0):
    return [(x * s + dx, y * s + dy) for x, y in points]


def cross(d, name, box, area, anchors, color, width=1.4, visible=True):
    """An X: two strokes in one closed-free path (move, line, move, line)."""
    attrs = {"name": name} if name else {}
    attrs.update(place(box, area, anchors))
    if not visible:
        attrs["visible"] = "false"
    w, h = box[2], box[3]
    parts = E("Parts", {"count": 4}, [
        E("Part", {"type": "Move", "x": 0, "y": 0}), E("Part", {"type": "Line", "x": w, "y": h}),
        E("Part", {"type": "Move", "x": w, "y": 0}), E("Part", {"type": "Line", "x": 0, "y": h})])
    d.count += 1
    return E("Path", attrs, [d.appearance(None, color, width, align="central"), parts])


def chevron(d, name, box, area, anchors, direction, color, width=1.4, visible=True):
    pts = {"down": CHEVRON_DOWN, "up": CHEVRON_UP, "left": CHEVRON_LEFT, "right": CHEVRON_RIGHT}[direction]
    s = min(box[2], box[3]) / 10.0
    return path(d, name, box, area, anchors, scaled(pts, s), color, width, visible=visible)


def text_color(name, role="ButtonText"):
    # The painter switches the palette group by the widget's state; the
    # Active name is enough.
    return "Palette / %s / Active" % role


def focus_rect(d, size, radius, inset=0, visible=False):
    W, H = size
    return rect(d, "[Focus]", (inset, inset, W - 2 * inset, H - 2 * inset), size, FILL,
                None, "Focus / Stroke", radius, stroke_width=2, visible=visible)


# ---------------------------------------------------------------------------
# Components.

def push_button(d, name, variant):
    """Push and command buttons; variant "", "accent" or "flat"."""
    command = "CommandButton" in name
    size = (220, 60) if command else (120, d.height("button"))
    W, H = size
    r = d.f["radius"]
    states = []
    for s in PUSH_STATES + ["Checked", "Checked / Hover", "Checked / Pressed", "Checked / Disabled"]:
        accent = variant == "accent" or (kw(s, "Checked") and variant != "flat")
        # A disabled accent button is a disabled button: its text is the palette's disabled text.
        if accent and kw(s, "Disabled"):
            accent = False
        fill = accent_fill(s) if accent else control_fill(s, flat=variant == "flat")
        tint = None
        if not accent and variant != "flat":
            fill = "Palette / Button / Active"
            tint = control_fill(s, flat=True) if not kw(s, "Disabled") else None
        if variant == "flat" and kw(s, "Checked") and not kw(s, "Disabled"):
            fill = "Accent / Tint"
        stroke = None if (accent or variant == "flat") else "Control / Stroke"
        tcol = "Accent / Text" if accent and not kw(s, "Disabled") else text_color(s)
        kids = []
        if command:
            kids.append(group(d, "[Icon]", (14, 14, 24, 24), size, "ltwh", [
                rect(d, "[:icon]", (0, 0, 24, 24), (24, 24), FILL),
                chevron(d, None, (2, 2, 20, 20), (24, 24), FILL, "right", tcol, 2.0)]))
            kids.append(text(d, "[:text]", (48, 8, W - 62, 22), size, "ltrh", "Command",
                             tcol, "left|vcenter", weight="Semibold"))
            kids.append(text(d, "[:description]", (48, 30, W - 62, 20), size, "ltrb", "",
                             "Text / Secondary" if not accent else tcol, "left|top", SMALL_FONT_SIZE))
        else:
            kids.append(rect(d, "[ContentFrame]", (12, 5, W - 24, H - 10), size, FILL, min_h=H - 10))
            kids.append(group(d, "[Icon]", (12, (H - 20) / 2.0, 20, 20), size, "lwh", [
                rect(d, "[:icon]", (0, 0, 20, 20), (20, 20), FILL)], visible=False))
            kids.append(text(d, "[:text]", (12, 5, W - 24, H - 10), size, FILL, "Button",
                             tcol, "hcenter|vcenter"))
            kids.append(chevron(d, "[MenuArrow]", (W - 24, (H - 10) / 2.0, 10, 10), size, "rwh", "down", tcol,
                                visible=False))
            kids.append(rect(d, "[CheckIndicator]", (0, 0, 0, 0), size, "ltwh", visible=False))
        if tint:
            kids.insert(0, rect(d, "Tint", (0, 0, W, H), size, FILL, tint, None, r))
        kids.append(focus_rect(d, size, r))
        states.append(state(d, s, size, kids, fill, stroke, r, active=s == "Default"))
    return component(d, name, size, states)


def check_indicator(d, name, box, area, radio, tri):
    """The box or circle of a check box or radio button, as a placed component."""
    size = (box[2], box[3])
    W, H = size
    states = []
    for s in (TRI_STATES if tri else CHECK_STATES):
        on = kw(s, "Checked")
        fill = accent_fill(s) if on else control_fill(s)
        stroke = None if on else "Control / Indicator Stroke"
        kids = []
        glyph = "Accent / Text" if not kw(s, "Disabled") else "Palette / ButtonText / Disabled"
        if radio:
            kids.append(ellipse(d, "Ring", (0, 0, W, H), size, FILL, fill, stroke))
            dot = 10 if kw(s, "Hover") else (8 if kw(s, "Pressed") else 9)
            # The dot is drawn like the check box's mark: in the dark themes a knob-coloured dot
            # would differ from the unchecked circle by the accent ring alone.
            dot_color = ("Knob" if kw(s, "Disabled") else glyph) if on else None
            kids.append(ellipse(d, "Dot", ((W - dot) / 2.0, (H - dot) / 2.0, dot, dot), size, CENTER,
                                dot_color, visible=on))
        else:
            kids.append(rect(d, "Box", (0, 0, W, H), size, FILL, fill, stroke, 4))
            if kw(s, "PartiallyChecked"):
                kids.append(path(d, "Mark", (4, 4, W - 8, H - 8), size, CENTER,
                                 scaled(DASH, (W - 8) / 10.0), glyph, 2.0))
            elif on:
                kids.append(path(d, "Mark", (4, 4, W - 8, H - 8), size, CENTER,
                                 scaled(CHECK_MARK, (W - 8) / 10.0), glyph, 2.0))
        states.append(state(d, s, size, kids, active=s == "Default"))
    return component(d, name, size, states, placed=True, box=box, area=area, anchors="lwh")


def check_box(d, name, radio):
    size = (160, 32)
    W, H = size
    core = d.f["core"]
    ind_name = "[CheckIndicator]"
    states = []
    for s in PUSH_STATES:
        kids = [
            check_indicator(d, ind_name, (3, 5.5, 21, 21), size, radio, not radio),
            group(d, "[Content]", (34, 0, W - 34, H), size, FILL, [
                text(d, "[:text]", (0, 2, W - 34, H - 4), (W - 34, H), FILL, "Option",
                     text_color(s, "WindowText"))]),
            rect(d, "[Focus]", (0, 2.5, 27, 27), size, "lwh", None, "Focus / Stroke", 14 if radio else 6,
                 stroke_width=2, visible=False),
        ]
        states.append(state(d, s, size, kids, active=s == "Default"))
    _ = core
    return component(d, name, size, states)


def toggle_switch(d, name, text_left):
    size = (170, 32)
    W, H = size
    track = (40, 20)
    tx = W - track[0] - 3 if text_left else 3
    states = []
    for s in CHECK_STATES:
        on = kw(s, "Checked")
        fill = accent_fill(s) if on else control_fill(s)
        stroke = None if on else "Control / Indicator Stroke"
        knob = 14 if kw(s, "Hover") else (16 if kw(s, "Pressed") else 12)
        if kw(s, "Disabled"):
            knob_color = "Palette / ButtonText / Disabled" if not on else "Control / Fill"
        else:
            knob_color = "Knob" if on else "Control / Stroke Strong"
        kx = track[0] - 4 - knob if on else 4
        if kw(s, "Pressed") and not on:
            kx = 3
        ind = group(d, "[CheckIndicator]", (tx, (H - track[1]) / 2.0, track[0], track[1]), size,
                    "rwh" if text_left else "lwh", [
                        rect(d, "Track", (0, 0, track[0], track[1]), track, FILL, fill, stroke, 10),
                        ellipse(d, "Knob", (kx, (track[1] - knob) / 2.0, knob, knob), track,
                                "rwh" if on else "lwh", knob_color)])
        tbox = (0, 0, W - track[0] - 15, H) if text_left else (track[0] + 15, 0, W - track[0] - 15, H)
        kids = [ind,
                group(d, "[Text]", tbox, size, FILL, [
                    text(d, "[:text]", (0, 2, tbox[2], H - 4), (tbox[2], H), FILL, "On",
                         text_color(s, "WindowText"), "right|vcenter" if text_left else "left|vcenter")]),
                rect(d, "[Focus]", (tx - 3, (H - track[1]) / 2.0 - 3, track[0] + 6, track[1] + 6), size,
                     "rwh" if text_left else "lwh", None, "Focus / Stroke", 13, stroke_width=2, visible=False)]
        states.append(state(d, s, size, kids, active=s == "Default"))
    return component(d, name, size, states)


def line_edit(d, name, flat):
    size = (200, d.height("edit"))
    W, H = size
    r = d.f["radius"]
    states = []
    for s in ["Default", "Hover", "Focused", "Disabled"]:
        focused = kw(s, "Focused")
        fill = None if flat else ("Control / Fill Disabled" if kw(s, "Disabled") else
                                  ("Palette / Base / Active" if focused else
                                   ("Control / Fill Hover" if kw(s, "Hover") else "Palette / Base / Active")))
        kids = [
            rect(d, "[Base]", (0, 0, W, H), size, FILL, None, None if flat else "Control / Stroke", r,
                 visible=not flat),
            rect(d, "Underline", (1, H - (2 if focused else 1), W - 2, 2 if focused else 1), size, "lrbh",
                 "Accent / Fill" if focused else ("Divider" if flat else "Control / Stroke Strong"),
                 radius=(0, 0, r, r)),
            rect(d, "[Text]", (10, 4, W - 20, H - 8), size, FILL),
            rect(d, "[Focus]", (0, H - 2, W, 2), size, "lrbh", "Accent / Fill", visible=False),
        ]
        states.append(state(d, s, size, kids, fill, None, r, active=s == "Default"))
    return component(d, name, size, states)


def sub_button(d, name, box, area, anchors, glyph, radius=3, close=False, checked_glyph=None, visible=True):
    """A placed button part with its own hover and press states (scroll arrows,
    spin buttons, title-bar buttons)."""
    size = (box[2], box[3])
    W, H = size
    states = []
    names = PUSH_STATES + (["Checked", "Checked / Hover", "Checked / Pressed"] if checked_glyph else [])
    for s in names:
        if close and not kw(s, "Disabled") and (kw(s, "Hover") or kw(s, "Pressed")):
            fill = "Close / Pressed" if kw(s, "Pressed") else "Close / Hover"
            gcol = "Close / Glyph"
        else:
            fill = control_fill(s, flat=True)
            gcol = text_color(s, "ButtonText")
        g = checked_glyph if kw(s, "Checked") else glyph
        kids = [rect(d, "Back", (0, 0, W, H), size, FILL, fill, None, radius)]
        if g is not None:
            kids.append(g(d, size, gcol))
        states.append(state(d, s, size, kids, active=s == "Default"))
    return component(d, name, size, states, placed=True, box=box, area=area, anchors=anchors, visible=visible)


def glyph_chevron(direction, extent=10, width=1.4):
    def make(d, size, color):
        W, H = size
        e = min(extent, W, H)
        return chevron(d, "Glyph", ((W - e) / 2.0, (H - e) / 2.0, e, e), size, CENTER, direction, color, width)
    return make


def glyph_cross(extent=10, width=1.2):
    def make(d, size, color):
        W, H = size
        return cross(d, "Glyph", ((W - extent) / 2.0, (H - extent) / 2.0, extent, extent), size, CENTER,
                     color, width)
    return make


def glyph_line(extent=10):
    # A filled bar whose top sits on the middle row: a 1.2 stroke centred there would fall on
    # two device rows at half strength and look grey beside the crisp box and cross.
    def make(d, size, color):
        W, H = size
        return rect(d, "Glyph", ((W - extent) / 2.0, H / 2.0, extent, 1.25), size, CENTER, color)
    return make


def glyph_box(extent=10, double=False):
    def make(d, size, color):
        W, H = size
        x, y = (W - extent) / 2.0, (H - extent) / 2.0
        if not double:
            return rect(d, "Glyph", (x, y, extent, extent), size, CENTER, None, color, 1.5, 1.2)
        inner = extent - 2.5
        return group(d, "Glyph", (x, y, extent, extent), size, CENTER, [
            rect(d, "Back", (0, 2.5, inner, inner), (extent, extent), FILL, None, color, 1.2, 1.2),
            path(d, "Front", (2.5, 0, inner, inner), (extent, extent), FILL,
                 [(0, 1.5), (0, 0), (inner, 0), (inner, inner), (inner - 1.5, inner)], color, 1.2)])
    return make


def spin_box(d, name):
    size = (160, d.height("edit"))
    W, H = size
    r = d.f["radius"]
    states = []
    for s in ["Default", "Hover", "Focused", "Disabled"]:
        focused = kw(s, "Focused")
        fill = "Control / Fill Disabled" if kw(s, "Disabled") else "Palette / Base / Active"
        kids = [
            rect(d, "[Text]", (10, 4, W - 54, H - 8), size, FILL),
            sub_button(d, "[Up]", (W - 38, 3, 34, (H - 6) / 2.0), size, "rtwh", glyph_chevron("up", 8)),
            sub_button(d, "[Down]", (W - 38, H / 2.0, 34, (H - 6) / 2.0), size, "rbwh", glyph_chevron("down", 8)),
            rect(d, "Underline", (1, H - (2 if focused else 1), W - 2, 2 if focused else 1), size, "lrbh",
                 "Accent / Fill" if focused else "Control / Stroke Strong", radius=(0, 0, r, r)),
        ]
        states.append(state(d, s, size, kids, fill, "Control / Stroke", r, active=s == "Default"))
    return component(d, name, size, states)


def combo_box(d, name):
    size = (200, d.height("edit"))
    W, H = size
    r = d.f["radius"]
    states = []
    # A focused combo box still shows the pointer over it and a press.
    for s in PUSH_STATES + ["Focused", "Focused / Hover", "Focused / Pressed"]:
        fill = "Palette / Button / Active"
        tint = control_fill(s, flat=True) if not kw(s, "Disabled") else None
        tcol = text_color(s)
        kids = [
            row(d, "Row", (4, 0, W - 4, H), size, H, left=[
                (30, lambda b, a, an, dk: docked(group(d, "[Icon]", b, a, an, [
                    rect(d, "[:icon]", (6, (H - 20) / 2.0, 20, 20), (30, H), CENTER)]), dk)),
            ], center=lambda b, a, an, dk: group(d, "[Text]", b, a, an, [
                text(d, "[:text]", (6, 4, b[2] - 6, H - 8), (b[2], H), FILL, "Item", tcol, min_h=H - 8)]),
                right=[(36, lambda b, a, an, dk: docked(
                    sub_button(d, "[MenuArrow]", b, a, an, glyph_chevron("down", 10)), dk))]),
            rect(d, "[Focus]", (1, H - 2, W - 2, 2), size, "lrbh", "Accent / Fill", radius=(0, 0, r, r),
                 visible=False),
        ]
        if tint:
            kids.insert(0, rect(d, "Tint", (0, 0, W, H), size, FILL, tint, None, r))
        states.append(state(d, s, size, kids, fill, "Control / Stroke", r, active=s == "Default"))
    return component(d, name, size, states)


def scroll_bar(d, name, lite):
    """Drawn vertically; horizontal bars are turned by the style."""
    extent = 12 if lite else 20
    size = (extent, 200)
    W, H = size
    arrow = extent
    states = []
    for s in ["Default", "Hover", "Pressed", "Disabled"]:
        back = None if lite else ("Card" if not kw(s, "Disabled") else None)
        thumb_w = (6 if kw(s, "Hover") or kw(s, "Pressed") else 4) if lite else 8
        kids = [
            sub_button(d, "[Up]", (0, 0, W, arrow), size, "ltrh", glyph_chevron("up", 8 if not lite else 6),
                       radius=2),
            sub_button(d, "[Down]", (0, H - arrow, W, arrow), size, "lbrh",
                       glyph_chevron("down", 8 if not lite else 6), radius=2),
            group(d, "[Groove]", (0, arrow, W, H - 2 * arrow), size, FILL, [
                thumb(d, (W - thumb_w) / 2.0, thumb_w, (W, H - 2 * arrow))]),
        ]
        states.append(state(d, s, size, kids, back, active=s == "Default"))
    return component(d, name, size, states)


def thumb(d, x, w, area):
    size = (w, 60)
    states = []
    for s in PUSH_STATES:
        col = "Thumb / Hover" if (kw(s, "Hover") or kw(s, "Pressed")) else "Thumb"
        if kw(s, "Disabled"):
            col = "Divider"
        states.append(state(d, s, size, [rect(d, "Back", (0, 0, w, 60), size, FILL, col, None, w / 2.0)],
                            active=s == "Default"))
    return component(d, "[Slider]", size, states, placed=True, box=(x, 30, w, 60), area=area, anchors="wt")


def slider(d, name):
    size = (200, 30)
    W, H = size
    handle = 22
    states = []
    for s in PUSH_STATES:
        dis = kw(s, "Disabled")
        kids = [
            group(d, "[Groove]", (0, 0, W, H), size, FILL, [
                rect(d, "Track", (handle / 2.0, (H - 4) / 2.0, W - handle, 4), (W, H), "lrh",
                     "Track", None, 2),
                group(d, "[Progress]", (0, 0, W / 2.0, H), (W, H), "ltbw", [
                    rect(d, "Fill", (handle / 2.0, (H - 4) / 2.0, W / 2.0 - handle, 4), (W / 2.0, H), "lrh",
                         "Accent / Disabled" if dis else "Accent / Fill", None, 2),
                    handle_part(d, (W / 2.0 - handle, (H - handle) / 2.0, handle, handle), (W / 2.0, H)),
                ]),
            ]),
        ]
        states.append(state(d, s, size, kids, active=s == "Default"))
    return component(d, name, size, states)


def handle_part(d, box, area):
    size = (box[2], box[3])
    W, H = size
    states = []
    for s in PUSH_STATES:
        dot = 12 if kw(s, "Hover") else (9 if kw(s, "Pressed") else 10)
        col = "Accent / Disabled" if kw(s, "Disabled") else accent_fill(s)
        states.append(state(d, s, size, [
            ellipse(d, "Ring", (0, 0, W, H), size, FILL, "Knob", "Control / Stroke"),
            ellipse(d, "Dot", ((W - dot) / 2.0, (H - dot) / 2.0, dot, dot), size, CENTER, col)],
            active=s == "Default"))
    return component(d, "[Slider]", size, states, placed=True, box=box, area=area, anchors="rwh")


def progress_bar(d, name, lite):
    size = (200, 24)
    W, H = size
    states = []
    for s in ["Default", "Disabled"]:
        dis = kw(s, "Disabled")
        tw = 48

        def groove(b, a, an, dk):
            gw = b[2]
            return group(d, "[Groove]", b, a, an, [
                rect(d, "Track", (0, (H - 2) / 2.0, gw, 2), (gw, H), "lrh", "Track", None, 1),
                rect(d, "[Progress]", (0, (H - 4) / 2.0, gw / 2.0, 4), (gw, H), "lh",
                     "Accent / Disabled" if dis else "Accent / Fill", None, 2)])

        def label(b, a, an, dk):
            return docked(group(d, "[Text]", b, a, an, [
                text(d, "[:text]", (6, 0, tw - 6, H), (tw, H), FILL, "50%",
                     text_color(s, "WindowText"), "right|vcenter", SMALL_FONT_SIZE)], visible=not lite), dk)

        kids = [row(d, "Row", (0, 0, W, H), size, H, center=groove, right=[(tw, label)])]
        states.append(state(d, s, size, kids, active=s == "Default"))
    return component(d, name, size, states)


def tab(d, name, ribbon=False, contextual=False):
    size = (120, d.height("tab")) if not ribbon else (90, 40)
    W, H = size
    r = d.f["radius"]
    states = []
    for s in SELECT_STATES:
        sel = kw(s, "Selected")
        if ribbon:
            fill = None if not kw(s, "Hover") else "Subtle / Hover"
        else:
            fill = "Palette / Window / Active" if sel else control_fill(s, flat=True)
        tcol = text_color(s, "WindowText")
        bar_w = 18 if d.key == "WindowsUI" else W - 16
        bar_col = "Contextual" if contextual else ("Accent / Disabled" if kw(s, "Disabled") else "Accent / Fill")
        kids = []
        if contextual:
            kids.append(rect(d, "Band", (0, 0, W, 3), size, "lrth", "Contextual"))
        kids += [
            row(d, "Row", (8, 0, W - 16, H - 4), size, H - 4, left=[
                (24, lambda b, a, an, dk: docked(group(d, "[Icon]", b, a, an, [
                    rect(d, "[:icon]", (2, (H - 4 - 18) / 2.0, 18, 18), (24, H - 4), CENTER)]), dk)),
            ], center=lambda b, a, an, dk: group(d, "Label", b, a, an, [
                text(d, "[:text]", (8, 0, b[2] - 16, b[3]), (b[2], b[3]), FILL, "Tab", tcol, "hcenter|vcenter",
                     weight="Semibold" if sel else None, min_h=None if ribbon else b[3])]),
                right=[(24, lambda b, a, an, dk: docked(group(d, "[Close]", b, a, an, [
                    sub_button(d, "[Close]", (1, (H - 4 - 22) / 2.0, 22, 22), (24, H - 4), CENTER,
                               glyph_cross(8), radius=4)]), dk))]),
            rect(d, "[Selection]", ((W - bar_w) / 2.0, H - 5, bar_w, 3), size, "bh", bar_col, None, 1.5,
                 visible=sel),
            rect(d, "[Focus]", (1, 1, W - 2, H - 2), size, FILL, None, "Focus / Stroke", r, stroke_width=2,
                 visible=False),
        ]
        states.append(state(d, s, size, kids, fill, None, (r, r, 0, 0), active=s == "Default"))
    return component(d, name, size, states)


def tab_bar(d, name):
    size = (300, 44)
    W, H = size
    kids = [rect(d, "Line", (0, H - 1, W, 1), size, "lrbh", "Divider"),
            sub_button(d, "[Left]", (0, 6, 24, H - 12), size, "ltbw", glyph_chevron("left", 8)),
            sub_button(d, "[Right]", (W - 24, 6, 24, H - 12), size, "rtbw", glyph_chevron("right", 8))]
    return component(d, name, size, [state(d, "Default", size, kids, active=True)])


def framed_panel(d, name, fill, stroke, radius, size=(200, 120), inset=1, frame_part=False, shadow=False,
                 content=None):
    W, H = size
    kids = [rect(d, "[ContentFrame]", (inset, inset, W - 2 * inset, H - 2 * inset), size, FILL)]
    if frame_part:
        kids.append(rect(d, "[:frame]", (0, 0, W, H), size, FILL, None, stroke, radius))
    if content:
        kids.extend(content)
    states = [state(d, s, size, kids if s == "Default" else
                    [rect(d, "[ContentFrame]", (inset, inset, W - 2 * inset, H - 2 * inset), size, FILL)] +
                    ([rect(d, "[:frame]", (0, 0, W, H), size, FILL, None, stroke, radius)] if frame_part else []),
                    fill, stroke, radius, active=s == "Default", shadow=shadow)
              for s in ["Default", "Disabled"]]
    return component(d, name, size, states)


def shadow_room(d):
    """Room a popup leaves around its surface for the drop shadow: left, top, right, bottom."""
    # Even on opposite sides: the style reads one margin for both.
    blur, dx, dy = d.f["shadow"]
    return (blur + abs(dx), blur + abs(dy), blur + abs(dx), blur + abs(dy))


def popup_surface(d, size, fill, radius):
    """The visible popup: inset by its shadow room, filled, outlined and shadowed."""
    W, H = size
    l, t, r_, b = shadow_room(d)
    return rect(d, "Surface", (l, t, W - l - r_, H - t - b), size, FILL, fill, "Card / Stroke", radius, shadow=True)


def menu(d, name):
    size = (220, 120)
    W, H = size
    pr = d.f["popup_radius"]
    l, t, r_, b = shadow_room(d)
    kids = [popup_surface(d, size, "Palette / Window / Active", pr),
            rect(d, "[ContentFrame]", (l + 4, t + 4, W - l - r_ - 8, H - t - b - 8), size, FILL)]
    return component(d, name, size, [state(d, "Default", size, kids, active=True)])


def row(d, name, box, area, height, left=(), center=None, right=(), anchors=FILL):
    """A group that docks items to its left and right edges and stretches the
    centre item between them; items are (width, builder(box, area, anchors, dock)).
    Hidden docked items give their room to the centre."""
    W = box[2]
    H = height
    kids = []
    x = 0.0
    for w, make in left:
        kids.append(make((x, 0, w, H), (W, H), "ltbw", "left"))
        x += w
    rx = W - sum(w for w, _ in right)
    if center is not None:
        # Its area is what the docked items leave, so it fills it without margins.
        kids.append(docked(center((x, 0, rx - x, H), (W, H), FILL, None), "central"))
    for w, make in right:
        kids.append(make((rx, 0, w, H), (W, H), "rtbw", "right"))
        rx += w
    # Docked rows keep document order from left to right: undo the paint reversal.
    return group(d, name, box, area, anchors, list(reversed(kids)))


def docked(element, dock):
    """Marks a built element as docked: docked items have no canonical margins."""
    if dock:
        if dock != "central":
            element.attrs["constraintAlign"] = dock
        for c in ("canonicalLeft", "canonicalTop", "canonicalRight", "canonicalBottom"):
            element.attrs.pop(c, None)
    return element


def menu_item(d, name):
    size = (240, d.height("menu_item"))
    W, H = size
    r = d.f["radius"]
    states = []
    for s in ["Default", "Hover", "Disabled", "Checked", "Checked / Hover", "Checked / Disabled"]:
        on = kw(s, "Checked")
        tcol = text_color(s, "WindowText")
        kids = [row(d, "Row", (6, 0, W - 16, H), size, H, left=[
            (28, lambda b, a, an, dk: docked(group(d, "[CheckIndicator]", b, a, an, [
                path(d, "Mark", (8, (H - 12) / 2.0, 12, 12), (28, H), CENTER, scaled(CHECK_MARK, 1.2), tcol, 1.6,
                     visible=on)]), dk)),
            (30, lambda b, a, an, dk: docked(group(d, "[Icon]", b, a, an, [
                rect(d, "[:icon]", (3, (H - 20) / 2.0, 20, 20), (30, H), CENTER)]), dk)),
        ], center=lambda b, a, an, dk: group(d, "Label", b, a, an, [
            text(d, "[:text]", (0, 8, b[2], H - 16), (b[2], H), FILL, "Item\tCtrl+I", tcol, "left|vcenter",
                 min_h=H - 16)]),
            right=[
            (8, lambda b, a, an, dk: docked(group(d, "[Default]", b, a, an, [
                ellipse(d, "Dot", (0, (H - 6) / 2.0, 6, 6), (8, H), CENTER, "Accent / Fill")]), dk)),
            (30, lambda b, a, an, dk: docked(group(d, "[MenuArrow]", b, a, an, [
                chevron(d, "Glyph", (10, (H - 10) / 2.0, 10, 10), (30, H), CENTER, "right", tcol)]), dk)),
        ])]
        states.append(state(d, s, size, kids, "Subtle / Hover" if kw(s, "Hover") else None, None, r,
                            active=s == "Default"))
    return component(d, name, size, states)


def menu_separator(d, name):
    size = (240, 9)
    W, H = size
    kids = [rect(d, "Line", (0, 4, W, 1), size, "lrh", "Divider"),
            group(d, "[Text]", (12, 0, W - 24, H), size, FILL, [
                # The palette's text colour: application colours may make the menu dark.
                text(d, "[:text]", (0, 0, W - 24, H), (W - 24, H), FILL, "", "Palette / WindowText / Active",
                     "left|vcenter", SMALL_FONT_SIZE, "Semibold")], visible=False)]
    return component(d, name, size, [state(d, "Default", size, kids, active=True)])


def menu_scroller(d, name, down):
    size = (240, 20)
    W, H = size
    states = []
    for s in ["Default", "Hover"]:
        kids = [chevron(d, "Glyph", ((W - 10) / 2.0, 5, 10, 10), size, CENTER, "down" if down else "up",
                        text_color(s, "WindowText"))]
        states.append(state(d, s, size, kids, "Subtle / Hover" if kw(s, "Hover") else None, None,
                            d.f["radius"], active=s == "Default"))
    return component(d, name, size, states)


def menu_bar(d, name):
    size = (300, 40)
    W, H = size
    kids = [rect(d, "[ContentFrame]", (4, 2, W - 8, H - 4), size, FILL)]
    return component(d, name, size, [state(d, "Default", size, kids, "Palette / Window / Active", active=True)])


def menu_bar_item(d, name):
    size = (60, 36)
    W, H = size
    states = []
    for s in ["Default", "Hover", "Pressed", "Disabled"]:
        kids = [text(d, "[:text]", (10, 7, W - 20, H - 14), size, FILL, "File", text_color(s, "WindowText"),
                     "hcenter|vcenter")]
        states.append(state(d, s, size, kids, control_fill(s, flat=True), None, d.f["radius"],
                            active=s == "Default"))
    return component(d, name, size, states)


def header_section(d, name):
    size = (120, 38)
    W, H = size
    states = []
    for s in ["Default", "Hover", "Pressed", "Disabled", "UpArrow", "UpArrow / Hover",
              "DownArrow", "DownArrow / Hover"]:
        tcol = text_color(s, "Text")
        sort = "up" if kw(s, "UpArrow") else ("down" if kw(s, "DownArrow") else None)
        kids = [
            rect(d, "[Border]", (W - 1, 8, 1, H - 16), size, "rtbw", "Divider"),
            rect(d, "Bottom", (0, H - 1, W, 1), size, "lrbh", "Divider"),
            group(d, "[Icon]", (8, (H - 18) / 2.0, 18, 18), size, "lwh", [
                rect(d, "[:icon]", (0, 0, 18, 18), (18, 18), FILL)], visible=False),
            group(d, "[Text]", (10, 0, W - 44, H), size, FILL, [
                text(d, "[:text]", (0, 0, W - 44, H), (W - 44, H), FILL, "Column", tcol, "left|vcenter",
                     weight="Semibold")]),
            group(d, "[SortIndicator]", (W - 30, (H - 12) / 2.0, 12, 12), size, "rwh", [
                chevron(d, "Glyph", (1, 1, 10, 10), (12, 12), CENTER, sort or "down", tcol, 1.2,
                        visible=sort is not None)]),
            sub_button(d, "[MenuButton]", (W - 16, 4, 14, H - 8), size, "rtbw", glyph_chevron("down", 8),
                       visible=False),
            sub_button(d, "[Filter]", (W - 48, (H - 16) / 2.0, 16, 16), size, "rwh", glyph_filter(),
                       visible=False),
            group(d, "[CheckIndicator]", (4, (H - 16) / 2.0, 16, 16), size, "lwh", [
                rect(d, "Box", (0, 0, 16, 16), (16, 16), FILL, None, "Control / Indicator Stroke", 3)],
                visible=False),
        ]
        states.append(state(d, s, size, kids, "Palette / Base / Active" if not kw(s, "Hover") else
                            "Control / Fill Hover", active=s == "Default"))
    return component(d, name, size, states)


def item(d, name, card=False, row_only=False):
    size = (200, 60) if card else (200, d.height("item"))
    W, H = size
    r = d.f["radius"]
    states = []
    for s in SELECT_STATES + ["Focused"]:
        sel = kw(s, "Selected")
        tcol = text_color(s, "Text")
        kids = [
            rect(d, "[Background]", (0, 0, W, H), size, FILL, None, visible=False),
            rect(d, "[Alternative]", (0, 0, W, H), size, FILL, "Palette / AlternateBase / Active", visible=False),
            rect(d, "[Selection]", (2, 1, W - 4, H - 2), size, FILL, "Accent / Tint", None, r, visible=sel),
            rect(d, "[Border]", (0, H - 1, W, 1), size, "lrbh", "Divider", visible=False),
        ]
        if sel and not row_only and d.key == "WindowsUI" and ("[:first]" in name or "[:single]" in name):
            kids.append(rect(d, "Pill", (2, (H - 16) / 2.0, 3, 16), size, "lwh", "Accent / Fill", None, 1.5))
        if card:
            kids += [
                group(d, "[CheckIndicator]", (6, 6, 18, 18), size, "ltwh", [
                    rect(d, "Box", (0, 0, 18, 18), (18, 18), FILL, None, "Control / Indicator Stroke", 3)],
                    visible=False),
                group(d, "[Icon]", ((W - 24) / 2.0, 6, 24, 24), size, "twh", [
                    rect(d, "[:icon]", (0, 0, 24, 24), (24, 24), FILL)]),
                group(d, "[Text]", (6, 34, W - 12, 22), size, FILL, [
                    text(d, "[:text]", (0, 0, W - 12, 22), (W - 12, 22), FILL, "Item", tcol, "hcenter|vcenter")]),
            ]
        elif not row_only:
            kids.append(row(d, "Row", (8, 0, W - 16, H), size, H, left=[
                (28, lambda b, a, an, dk: docked(group(d, "[CheckIndicator]", b, a, an, [
                    rect(d, "Box", (4, (H - 18) / 2.0, 18, 18), (28, H), CENTER, None,
                         "Control / Indicator Stroke", 3)]), dk)),
                (28, lambda b, a, an, dk: docked(group(d, "[Icon]", b, a, an, [
                    rect(d, "[:icon]", (2, (H - 20) / 2.0, 20, 20), (28, H), CENTER)]), dk)),
            ], center=lambda b, a, an, dk: group(d, "[Text]", b, a, an, [
                text(d, "[:text]", (0, 0, b[2], H), (b[2], H), FILL, "Item", tcol, "left|vcenter", min_h=H)])))
        hover = "Subtle / Hover" if kw(s, "Hover") and not sel else None
        states.append(state(d, s, size, kids, hover, None, 0 if row_only else r, active=s == "Default"))
    return component(d, name, size, states)


def tree_branch(d, name):
    size = (25, 32)
    W, H = size
    states = []
    for s in ["Default", "Collapsed", "Collapsed / Hover", "Expanded", "Expanded / Hover"]:
        kids = []
        if s != "Default":
            kids.append(chevron(d, "Glyph", ((W - 10) / 2.0, (H - 10) / 2.0, 10, 10), size, CENTER,
                                "down" if kw(s, "Expanded") else "right",
                                "Palette / Text / Active" if kw(s, "Hover") else "Text / Secondary", 1.4))
        states.append(state(d, s, size, kids, active=s == "Default"))
    return component(d, name, size, states)


def tool_button(d, name, variant):
    under = variant == "text-under-icon"
    # Beside the icon: room for the icon, a short text and both arrows.
    size = (64, 64) if under else (100, 40)
    W, H = size
    r = d.f["radius"]
    states = []
    for s in PUSH_STATES + ["Checked", "Checked / Hover", "Checked / Pressed", "Checked / Disabled"]:
        on = kw(s, "Checked")
        tcol = text_color(s)
        fill = "Accent / Tint" if on and not kw(s, "Disabled") else control_fill(s, flat=True)
        base = rect(d, "[Base]", (0, 0, W, H), size, FILL, fill, None, r)
        if under:
            kids = [
                base,
                group(d, "[Icon]", ((W - 32) / 2.0, 6, 32, 32), size, "twh", [
                    rect(d, "[:icon]", (0, 0, 32, 32), (32, 32), FILL)]),
                group(d, "[Text]", (2, 40, W - 4, 22), size, FILL, [
                    text(d, "[:text]", (0, 0, W - 4, 22), (W - 4, 22), FILL, "Tool", tcol, "hcenter|top",
                         SMALL_FONT_SIZE)]),
                group(d, "[MenuArrow]", (W - 12, H - 12, 10, 10), size, "rbwh", [
                    chevron(d, "Glyph", (1, 1, 8, 8), (10, 10), CENTER, "down", tcol, 1.2)]),
                sub_button(d, "[MenuButton]", (W - 16, 0, 16, H), size, "rtbw", glyph_chevron("down", 8)),
            ]
        else:
            kids = [base, row(d, "Row", (0, 0, W, H), size, H, left=[
                (40, lambda b, a, an, dk: docked(group(d, "[Icon]", b, a, an, [
                    rect(d, "[:icon]", (10, 10, 20, 20), (40, H), CENTER)]), dk)),
            ], center=lambda b, a, an, dk: group(d, "[Text]", b, a, an, [
                text(d, "[:text]", (4, 9, max(b[2] - 10, 1), H - 18), (b[2], H), FILL, "", tcol, "left|vcenter")]),
                right=[
                (18, lambda b, a, an, dk: docked(group(d, "[MenuButton]", b, a, an, [
                    rect(d, "Divider", (0, 8, 1, H - 16), (18, H), "ltbw", "Divider"),
                    chevron(d, "Glyph", (4, (H - 10) / 2.0, 10, 10), (18, H), CENTER, "down", tcol, 1.2)]), dk)),
                (12, lambda b, a, an, dk: docked(group(d, "[MenuArrow]", b, a, an, [
                    chevron(d, "Glyph", (1, (H - 8) / 2.0, 8, 8), (12, H), CENTER, "down", tcol, 1.2)]), dk)),
            ])]
        states.append(state(d, s, size, kids, active=s == "Default"))
    return component(d, name, size, states)


def tool_separator(d, name):
    size = (9, 32)
    W, H = size
    kids = [rect(d, "Line", (4, 6, 1, H - 12), size, "tbw", "Divider")]
    return component(d, name, size, [state(d, "Default", size, kids, active=True)])


def tool_bar(d, name):
    size = (300, 48)
    W, H = size
    kids = [
        group(d, "[Grip]", (0, 6, 20, H - 12), size, "ltbw", [
            ellipse(d, "Dot%d" % i, (6, 6 + i * 8, 3, 3), (20, H - 12), "lwh", "Text / Secondary") for i in range(4)]),
        sub_button(d, "[More]", (W - 26, 6, 24, H - 12), size, "rtbw", glyph_chevron("down", 8)),
        rect(d, "[ContentFrame]", (14, 4, W - 42, H - 8), size, FILL),
    ]
    return component(d, name, size, [state(d, "Default", size, kids, "Palette / Window / Active", active=True)])


def tool_box_item(d, name):
    size = (200, 40)
    W, H = size
    r = d.f["radius"]
    states = []
    for s in SELECT_STATES:
        tcol = text_color(s)
        kids = [
            group(d, "[Icon]", (10, 10, 20, 20), size, "lwh", [
                rect(d, "[:icon]", (0, 0, 20, 20), (20, 20), FILL)], visible=False),
            text(d, "[:text]", (36, 0, W - 72, H), size, FILL, "Page", tcol, "left|vcenter", weight="Semibold"),
            chevron(d, "Arrow", (W - 26, 15, 10, 10), size, "rwh", "up" if kw(s, "Selected") else "down", tcol),
            rect(d, "[Selection]", (0, H - 2, W, 2), size, "lrbh", "Accent / Fill", visible=False),
            rect(d, "[Focus]", (1, 1, W - 2, H - 2), size, FILL, None, "Focus / Stroke", r, stroke_width=2,
                 visible=False),
        ]
        states.append(state(d, s, size, kids, control_fill(s), "Control / Stroke", r, active=s == "Default"))
    return component(d, name, size, states)


def group_box(d, name):
    size = (300, 200)
    W, H = size
    r = d.f["radius"]
    states = []
    for s in PUSH_STATES + ["Checked", "Checked / Hover", "Checked / Disabled"]:
        on = kw(s, "Checked")
        tcol = text_color(s, "WindowText")
        kids = [
            row(d, "[Title]", (0, 0, W, 30), size, 30, anchors="lrth", left=[
                (28, lambda b, a, an, dk: docked(group(d, "[CheckIndicator]", b, a, an, [
                    rect(d, "Box", (2, 6, 18, 18), (28, 30), CENTER, accent_fill(s) if on else control_fill(s),
                         None if on else "Control / Indicator Stroke", 3),
                    path(d, "Mark", (5, 9, 12, 12), (28, 30), CENTER, scaled(CHECK_MARK, 1.2), "Accent / Text",
                         1.8, visible=on)]), dk)),
            ], center=lambda b, a, an, dk: group(d, "[Text]", b, a, an, [
                text(d, "[:text]", (0, 0, b[2], 30), (b[2], 30), FILL, "Group", tcol, "left|vcenter",
                     weight="Semibold")])),
            rect(d, "Frame", (0, 34, W, H - 34), size, FILL, "Palette / Window / Active", "Control / Stroke", r),
            rect(d, "[ContentFrame]", (10, 44, W - 20, H - 54), size, FILL),
            group(d, "[Icon]", (0, 0, 0, 0), size, "ltwh", [], visible=False),
        ]
        states.append(state(d, s, size, kids, active=s == "Default"))
    return component(d, name, size, states)


def status_bar(d, name):
    size = (300, 30)
    W, H = size
    kids = [rect(d, "Line", (0, 0, W, 1), size, "lrth", "Divider")]
    return component(d, name, size, [state(d, "Default", size, kids, "Palette / Window / Active", active=True)])


def status_bar_item(d, name):
    size = (80, 30)
    W, H = size
    kids = [rect(d, "Line", (W - 1, 6, 1, H - 12), size, "rtbw", "Divider")]
    return component(d, name, size, [state(d, "Default", size, kids, active=True)])


def splitter(d, name):
    size = (8, 100)
    W, H = size
    states = []
    for s in ["Default", "Hover", "Pressed"]:
        kids = [rect(d, "Grip", (3, (H - 24) / 2.0, 2, 24), size, CENTER,
                     "Accent / Fill" if kw(s, "Pressed") else ("Thumb" if kw(s, "Hover") else "Divider"), None, 1)]
        states.append(state(d, s, size, kids, active=s == "Default"))
    return component(d, name, size, states)


def size_grip(d, name):
    size = (16, 16)
    kids = [ellipse(d, "Dot%d" % i, (x, y, 2.5, 2.5), size, "rbwh", "Text / Secondary")
            for i, (x, y) in enumerate([(12, 4), (8, 8), (12, 8), (4, 12), (8, 12), (12, 12)])]
    return component(d, name, size, [state(d, "Default", size, kids, active=True)])


def rubber_band(d, name):
    size = (100, 60)
    return component(d, name, size, [state(d, "Default", size, [], "Rubber / Fill", "Accent / Fill",
                                           2, active=True)])


def tool_tip(d, name):
    l, t, r_, b = shadow_room(d)
    size = (160 + l + r_, 34 + t + b)
    W, H = size
    kids = [popup_surface(d, size, "Palette / ToolTipBase / Active", d.f["radius"]),
            rect(d, "[ContentFrame]", (l + 8, t + 5, W - l - r_ - 16, H - t - b - 10), size, FILL),
            text(d, "[:text]", (l + 8, t + 5, W - l - r_ - 16, H - t - b - 10), size, FILL, "Tip",
                 "Palette / ToolTipText / Active")]
    return component(d, name, size, [state(d, "Default", size, kids, active=True)])


def dock_title(d, name):
    size = (240, 34)
    W, H = size
    states = []
    for s in ["Default", "Hover", "Disabled"]:
        tcol = text_color(s, "WindowText")
        kids = [row(d, "Row", (6, 0, W - 8, H), size, H, left=[
            (10, lambda b, a, an, dk: docked(group(d, "[Grip]", b, a, an, [
                ellipse(d, "Dot%d" % i, (4, 9 + i * 6, 2.5, 2.5), (10, H), "lwh", "Text / Secondary")
                for i in range(3)]), dk)),
            (26, lambda b, a, an, dk: docked(group(d, "[Icon]", b, a, an, [
                rect(d, "[:icon]", (4, (H - 18) / 2.0, 18, 18), (26, H), CENTER)]), dk)),
        ], center=lambda b, a, an, dk: group(d, "[Title]", b, a, an, [
            text(d, "[:text]", (4, 0, b[2] - 4, H), (b[2], H), FILL, "Panel", tcol, "left|vcenter",
                 weight="Semibold")]),
            right=[
            (10, lambda b, a, an, dk: docked(group(d, "[More]", b, a, an, [
                rect(d, "[:customButtons]", (0, 0, 10, H), (10, H), FILL)]), dk)),
            (30, lambda b, a, an, dk: docked(sub_button(d, "[Float]", b, a, an, glyph_box(9, double=True)), dk)),
            (30, lambda b, a, an, dk: docked(sub_button(d, "[Close]", b, a, an, glyph_cross(8)), dk)),
        ])]
        states.append(state(d, s, size, kids, "Palette / Window / Active", active=s == "Default"))
    return component(d, name, size, states)


def title_bar(d, name, mdi):
    """A window: the title bar on top and the frame around; the style sizes it to the window."""
    size = (800, 320)
    W, H = size
    bar = 40 if not mdi else 34
    bw = 46 if not mdi else 36
    states = []
    for s in ["Default", "Hover", "Disabled"]:
        tcol = text_color(s, "WindowText")

        def button(part, glyph, close=False, checked=None):
            return (bw, lambda b, a, an, dk: docked(
                sub_button(d, part, b, a, an, glyph, radius=0, close=close, checked_glyph=checked), dk))

        # Left to right as they show; the style hides the ones a window lacks.
        right = [button("[Settings]", glyph_gear()),
                 button("[DarkMode]", glyph_half_moon(), checked=glyph_half_moon()),
                 button("[Help]", glyph_help()),
                 button("[Shade]", glyph_chevron("up", 10)),
                 button("[Unshade]", glyph_chevron("down", 10)),
                 button("[Minimize]", glyph_line(10)),
                 button("[Normal]", glyph_box(10, double=True)),
                 button("[Maximize]", glyph_box(10), checked=glyph_box(10, double=True)),
                 button("[Close]", glyph_cross(10, 1.1), close=True)]
        left = [(40, lambda b, a, an, dk: docked(
                    sub_button(d, "[Back]", b, a, an, glyph_chevron("left", 10), radius=0), dk)),
                (36, lambda b, a, an, dk: docked(group(d, "[Icon]", b, a, an, [
                    rect(d, "[:icon]", (10, (bar - 18) / 2.0, 18, 18), (36, bar), CENTER)]), dk))]
        bar_group = group(d, "[TitleBar]", (0, 0, W, bar), size, "lrth", [
            rect(d, "[Background]", (0, 0, W, bar), (W, bar), FILL,
                 d.f["title"] if not mdi or d.f["title"].startswith("Palette") else "Header"),
            row(d, "Row", (0, 0, W, bar), (W, bar), bar, left=left,
                center=lambda b, a, an, dk: group(d, "[Text]", b, a, an, [
                    text(d, "[:text]", (6, 0, b[2] - 6, bar), (b[2], bar), FILL, "Window", tcol, "left|vcenter")]),
                right=right)])
        kids = [
            bar_group,
            rect(d, "[:frame]", (0, 0, W, H), size, FILL, None, "Control / Stroke", 0),
        ]
        states.append(state(d, s, size, kids, "Palette / Window / Active", active=s == "Default"))
    return component(d, name, size, states)


def glyph_filter():
    def make(d, size, color):
        W, H = size
        return path(d, "Glyph", ((W - 10) / 2.0, (H - 10) / 2.0, 10, 10), size, CENTER,
                    [(0.5, 1), (9.5, 1), (6, 5), (6, 9), (4, 8), (4, 5)], color, 1.1, closed=True)
    return make


def glyph_help():
    def make(d, size, color):
        W, H = size
        return path(d, "Glyph", ((W - 8) / 2.0, (H - 12) / 2.0, 8, 12), size, CENTER,
                    [(0.5, 3), (2, 0.8), (6, 0.8), (7.5, 3), (4, 6.5), (4, 8.5)], color, 1.2)
    return make


def glyph_half_moon():
    def make(d, size, color):
        W, H = size
        return ellipse(d, "Glyph", ((W - 12) / 2.0, (H - 12) / 2.0, 12, 12), size, CENTER, None, color, 1.2)
    return make


def glyph_gear():
    def make(d, size, color):
        W, H = size
        return group(d, "Glyph", ((W - 14) / 2.0, (H - 14) / 2.0, 14, 14), size, CENTER, [
            ellipse(d, "Ring", (2, 2, 10, 10), (14, 14), FILL, None, color, 1.2),
            ellipse(d, "Hub", (5, 5, 4, 4), (14, 14), CENTER, None, color, 1.2)])
    return make


def mdi_controls(d, name):
    size = (108, 30)
    W, H = size
    bw = 36
    kids = [
        sub_button(d, "[Minimize]", (0, 0, bw, H), size, "ltbw", glyph_line(9)),
        sub_button(d, "[Normal]", (bw, 0, bw, H), size, "tbw", glyph_box(9, double=True)),
        sub_button(d, "[Close]", (2 * bw, 0, bw, H), size, "rtbw", glyph_cross(9), close=True),
    ]
    return component(d, name, size, [state(d, "Default", size, kids, active=True)])


# --- the suite's own parts ------------------------------------------------

def ribbon_bar_frame(d, name):
    size = (400, 140)
    W, H = size
    kids = [rect(d, "Line", (0, H - 1, W, 1), size, "lrbh", "Divider"),
            rect(d, "[ContentFrame]", (4, 4, W - 8, H - 8), size, FILL)]
    return component(d, name, size, [state(d, "Default", size, kids, "Palette / Window / Active", active=True)])


def ribbon_tab_bar(d, name):
    size = (400, 44)
    W, H = size
    kids = [rect(d, "[ContentFrame]", (0, 0, W, H - 2), size, FILL)]
    return component(d, name, size, [state(d, "Default", size, kids, active=True)])


def ribbon_button(d, name, large):
    size = (64, 88) if large else (40, 40)
    if not large:
        return tool_button(d, name, "")
    W, H = size
    r = d.f["radius"]
    states = []
    for s in PUSH_STATES + ["Checked", "Checked / Hover", "Checked / Pressed", "Checked / Disabled"]:
        on = kw(s, "Checked")
        tcol = text_color(s)
        fill = "Accent / Tint" if on and not kw(s, "Disabled") else control_fill(s, flat=True)
        kids = [
            rect(d, "[Base]", (0, 0, W, H), size, FILL, fill, None, r),
            group(d, "[Icon]", ((W - 32) / 2.0, 6, 32, 32), size, "twh", [
                rect(d, "[:icon]", (0, 0, 32, 32), (32, 32), FILL)]),
            group(d, "[Text]", (2, 42, W - 4, 22), size, "lrth", [
                text(d, "[:text]", (0, 0, W - 4, 22), (W - 4, 22), FILL, "Large", tcol, "hcenter|top",
                     SMALL_FONT_SIZE)]),
            group(d, "[MenuArrow]", ((W - 10) / 2.0, 64, 10, 10), size, "twh", [
                chevron(d, "Glyph", (1, 1, 8, 8), (10, 10), CENTER, "down", tcol, 1.2)], visible=False),
            sub_button(d, "[MenuButton]", (0, 62, W, H - 62), size, "lrbh", glyph_chevron("down", 8)),
        ]
        states.append(state(d, s, size, kids, active=s == "Default"))
    return component(d, name, size, states)


def ribbon_system_button(d, name):
    size = (80, 40)
    W, H = size
    states = []
    for s in PUSH_STATES:
        kids = [
            rect(d, "[Base]", (0, 0, W, H), size, FILL, accent_fill(s), None, 0),
            group(d, "[Icon]", (8, 10, 20, 20), size, "lwh", [
                rect(d, "[:icon]", (0, 0, 20, 20), (20, 20), FILL)], visible=False),
            group(d, "[Text]", (8, 0, W - 16, H), size, FILL, [
                text(d, "[:text]", (0, 0, W - 16, H), (W - 16, H), FILL, "File", "Accent / Text",
                     "hcenter|vcenter")]),
        ]
        states.append(state(d, s, size, kids, active=s == "Default"))
    return component(d, name, size, states)


def ribbon_group_reduced(d, name):
    size = (64, 110)
    W, H = size
    states = []
    for s in PUSH_STATES:
        tcol = text_color(s)
        kids = [
            group(d, "[Icon]", ((W - 32) / 2.0, 8, 32, 32), size, "twh", [
                rect(d, "[:icon]", (0, 0, 32, 32), (32, 32), FILL)]),
            text(d, "[:text]", (2, 44, W - 4, 40), size, FILL, "Group", tcol, "hcenter|top", SMALL_FONT_SIZE),
            chevron(d, "Arrow", ((W - 10) / 2.0, H - 20, 10, 10), size, "bwh", "down", tcol),
        ]
        states.append(state(d, s, size, kids, control_fill(s, flat=True), None, d.f["radius"],
                            active=s == "Default"))
    return component(d, name, size, states)


def key_tip(d, name):
    size = (24, 24)
    W, H = size
    kids = [text(d, "[:text]", (2, 0, W - 4, H), size, FILL, "A", "Key Tip / Text", "hcenter|vcenter",
                 SMALL_FONT_SIZE, "Semibold")]
    return component(d, name, size, [state(d, "Default", size, kids, "Key Tip", None, 4, active=True)])


def customize_button(d, name):
    size = (24, 32)
    W, H = size
    states = []
    for s in PUSH_STATES:
        kids = [chevron(d, "Glyph", (7, 11, 10, 10), size, CENTER, "down", text_color(s))]
        states.append(state(d, s, size, kids, control_fill(s, flat=True), None, d.f["radius"],
                            active=s == "Default"))
    return component(d, name, size, states)


def quick_access_bar(d, name):
    size = (200, 36)
    W, H = size
    kids = [rect(d, "[ContentFrame]", (4, 2, W - 8, H - 4), size, FILL),
            group(d, "[Grip]", (0, 0, 0, H), size, "ltbw", [], visible=False),
            sub_button(d, "[More]", (W - 24, 4, 22, H - 8), size, "rtbw", glyph_chevron("down", 8))]
    return component(d, name, size, [state(d, "Default", size, kids, active=True)])


def system_menu(d, name):
    return framed_panel(d, name, "Palette / Window / Active", "Card / Stroke", d.f["popup_radius"], (300, 200), 5)


# ---------------------------------------------------------------------------

# Optional parts start hidden: the styles show the ones an element has, and an
# element that never mentions a part should not show it.
DEFAULT_HIDDEN = {"[Default]", "[MenuArrow]", "[MenuButton]", "[Filter]", "[Back]", "[Settings]",
                  "[DarkMode]", "[Help]", "[Shade]", "[Unshade]", "[Normal]", "[More]", "[Grip]", "[Icon]"}
OBJECT_TAGS = {"Rect", "Ellipse", "Path", "Text", "Group", "Component", "Line", "Polygon", "Compound",
               "Grid", "Mask"}


def hide_optional(element, keep=()):
    for child in element.children:
        if child.tag in OBJECT_TAGS and child.attrs.get("name") in DEFAULT_HIDDEN - set(keep):
            child.attrs["visible"] = "false"
        hide_optional(child, keep)
    return element


def build(key):
    d = Design(key)
    W = key == "WindowsUI"
    M = not W
    comps = []

    def add(c):
        name = c.attrs["name"]
        # A tool button shows its icon place even without an icon; the MDI
        # controls always show their three buttons.
        keep = {"[Icon]"} if "ToolButton" in name or "RibbonButton" in name else set()
        if name == "Qt / MDIControls":
            keep = {"[Normal]"}
        # The tool bar's grip and extension widths are metrics read from the
        # master component, so they stay visible there.
        if name == "Qt / ToolBar":
            keep = {"[Grip]", "[More]"}
        comps.append(hide_optional(c, keep))

    add(push_button(d, "Qt / PushButton", ""))
    add(push_button(d, "Qt / PushButton[:accent]", "accent"))
    add(push_button(d, "Qt / PushButton[:flat]", "flat"))
    add(push_button(d, "Qt / CommandButton", ""))
    if M:
        add(push_button(d, "Qt / CommandButton[:accent]", "accent"))
        add(push_button(d, "Qt / CommandButton[:flat]", "flat"))
    add(check_box(d, "Qt / CheckBox", False))
    add(check_box(d, "Qt / RadioButton", True))
    add(toggle_switch(d, "Vorlin / ToggleSwitch", False))
    add(toggle_switch(d, "Vorlin / ToggleSwitch[:text-align-left]", True))
    add(tool_button(d, "Qt / ToolButton", ""))
    if W:
        add(tool_button(d, "Qt / ToolButton[:flat]", "flat"))
    add(tool_button(d, "Qt / ToolButton[:text-under-icon]", "text-under-icon"))
    add(tool_separator(d, "Qt / ToolButton-Separator"))
    add(tool_bar(d, "Qt / ToolBar"))
    add(tab(d, "Qt / Tab"))
    add(tab_bar(d, "Qt / TabBar"))
    add(framed_panel(d, "Qt / TabPanel", "Palette / Window / Active", "Control / Stroke", d.f["radius"],
                     inset=d.f["margin"]))
    add(menu(d, "Qt / Menu"))
    add(menu_item(d, "Qt / MenuItem"))
    add(menu_separator(d, "Qt / MenuItem-Separator"))
    add(menu_scroller(d, "Qt / MenuScrollerUp", False))
    add(menu_scroller(d, "Qt / MenuScrollerDown", True))
    add(menu_bar(d, "Qt / MenuBar"))
    add(menu_bar_item(d, "Qt / MenuBarItem"))
    add(line_edit(d, "Qt / LineEdit", False))
    add(line_edit(d, "Qt / LineEdit[:flat]", True))
    add(spin_box(d, "Qt / SpinBox"))
    add(combo_box(d, "Qt / ComboBox"))
    add(scroll_bar(d, "Qt / ScrollBar", False))
    add(scroll_bar(d, "Qt / ScrollBar-Lite", True))
    add(slider(d, "Qt / Slider"))
    add(progress_bar(d, "Qt / ProgressBar", False))
    add(progress_bar(d, "Qt / ProgressBar-Lite", True))
    add(header_section(d, "Qt / HeaderSection"))
    for v in ("first", "middle", "last", "single"):
        add(header_section(d, "Qt / HeaderSection[:%s]" % v))
    add(framed_panel(d, "Qt / HeaderView", "Header", None, 0, (300, 38), 0))
    add(item(d, "Qt / ListViewItem"))
    for v in ("first", "middle", "last", "single"):
        add(item(d, "Qt / ListViewItem[:%s]" % v))
    add(item(d, "Qt / ListViewItem-Card", card=True))
    add(item(d, "Qt / ListViewRow", row_only=True))
    if W:
        add(item(d, "Qt / ListViewRow[:single]", row_only=True))
    add(tree_branch(d, "Qt / TreeBranch"))
    add(framed_panel(d, "Qt / ToolBox", "Palette / Window / Active", None, 0, inset=0))
    add(tool_box_item(d, "Qt / ToolBoxItem"))
    add(group_box(d, "Qt / GroupBox"))
    add(framed_panel(d, "Qt / Panel", None, None, 0, inset=0))
    add(framed_panel(d, "Qt / StyledPanel", None, "Control / Stroke", d.f["radius"], inset=d.f["margin"]))
    add(framed_panel(d, "Qt / StackedPanel", None, None, 0, inset=0))
    add(framed_panel(d, "Qt / ScrollArea", None, "Control / Stroke", 0))
    add(framed_panel(d, "Qt / TableView", "Palette / Base / Active", "Control / Stroke", 0))
    add(framed_panel(d, "Qt / ListView", "Palette / Base / Active", "Control / Stroke", 0))
    add(framed_panel(d, "Qt / Label", None, None, 0, inset=0))
    add(framed_panel(d, "Qt / Dialog", "Palette / Window / Active", None, 0, inset=d.f["margin"]))
    # Both looks shadow their tool tips as they shadow menus; the second design spells the name its own way.
    add(tool_tip(d, "Qt / Tooltip" if M else "Qt / ToolTip"))
    add(status_bar(d, "Qt / StatusBar"))
    add(status_bar_item(d, "Qt / StatusBarItem"))
    add(splitter(d, "Qt / Splitter"))
    if M:
        add(size_grip(d, "Qt / SizeGrip"))
    add(rubber_band(d, "Qt / RubberBand"))
    add(dock_title(d, "Qt / DockWidgetTitleBar"))
    add(framed_panel(d, "Qt / DockWidgetFrame", "Palette / Window / Active", "Control / Stroke", 0,
                     frame_part=True))
    add(title_bar(d, "Qt / MainWindow", False))
    add(title_bar(d, "Qt / Window-MDI", True))
    add(mdi_controls(d, "Qt / MDIControls"))
    add(ribbon_bar_frame(d, "Vorlin / RibbonBarFrame"))
    add(ribbon_tab_bar(d, "Vorlin / RibbonTabBar"))
    add(tab(d, "Vorlin / RibbonTab", ribbon=True))
    add(ribbon_button(d, "Vorlin / RibbonButton", False))
    add(ribbon_button(d, "Vorlin / RibbonButton[:text-under-icon]", True))
    add(ribbon_system_button(d, "Vorlin / RibbonSystemButton"))
    if W:
        add(status_bar_item(d, "Vorlin / RibbonStatusBarItem"))
    if M:
        add(tab(d, "Vorlin / RibbonContextualTab", ribbon=True, contextual=True))
        add(quick_access_bar(d, "Vorlin / RibbonQuickAccessBar"))
        add(ribbon_group_reduced(d, "Vorlin / RibbonGroupReduced"))
        add(system_menu(d, "Vorlin / RibbonSystemMenu"))
        add(key_tip(d, "Vorlin / RibbonKeyTip"))
        add(customize_button(d, "Vorlin / ToolCustomizeButton"))
        add(header_section(d, "Vorlin / GridHeaderSection"))
        for v in ("first", "middle", "last", "single"):
            add(header_section(d, "Vorlin / GridHeaderSection[:%s]" % v))
    return d, comps


def document(d, comps):
    themes = E("Themes")
    for name in d.f["themes"]:
        themes.add(E("Theme", {"name": name}))
    for name, values in d.color_values:
        color = E("Color", {"uid": d.colors[name], "name": name, "count": len(values)})
        for v in values:
            color.add(E("ColorValue", {}, [d.fill(v)]))
        themes.add(color)
    font = E("Font", {"uid": uid(d.key, "font", "Application"), "name": "Application", "count": 2})
    for role_color in ("#ff1b1b1b", "#ffffffff"):
        font.add(E("FontValue", {}, [E("Fill", {"fillType": "solid", "color": role_color}),
                                     E("Font", {"size": d.font_size(FONT_SIZE), "weight": "Regular"})]))
    themes.add(font)
    root = E("Root", {"uuid": "00000000-0000-0000-0000-000000000000"}, [
        E("Children", {}, [
            E("Components", {"uuid": "ff000000-0000-0000-0000-000000000002"}, [E("Children", {}, comps)])])])
    return E("DesignDocument", {"version": "1.0", "count": d.count}, [themes, root])


def main(argv):
    out_dir = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "res")
    for key in ("WindowsUI", "Microsoft365"):
        d, comps = build(key)
        lines = ['<?xml version="1.0" encoding="UTF-8"?>']
        document(d, comps).write(lines)
        path_ = os.path.join(out_dir, d.f["file"])
        os.makedirs(os.path.dirname(path_), exist_ok=True)
        with open(path_, "w", encoding="utf-8", newline="\n") as fh:
            fh.write("\n".join(lines) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
