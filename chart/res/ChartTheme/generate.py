#!/usr/bin/env python3
"""Writes the twelve built-in chart theme documents next to this script.

The values are kept here as tables; run it after changing them and commit the
XML files it writes. Some documents carry deliberate oddities (a `type`
attribute in place of `style`, an unknown direction name, a root without a
name): they are kept because charts styled with them depend on the result.
"""
import os
from xml.sax.saxutils import escape

HERE = os.path.dirname(os.path.abspath(__file__))

PALETTES = {
    "Default": "#B24700;#FF6600 #FF6F19;#FFA366 #B28E00;#FFD200 #FFC019;#FFD666 #799605;#AFDF08 "
               "#005882;#0088CC #0A87C1;#4BBEF5",
    "Office": "#4F81BD;#335A88 #C0504D;#8B3431 #9BBB59;#6F8938 #8064A2;#594573 #4BACC6;#2E7C91 #F79646;#D56509",
    "Fire": "#AA0000;#FF0000 #BC4600;#FF6000 #C07000;#FF9A00 #DAAE00;#FFD733 #EAA451;#F5D5AC #F9F23A;#FEFDDE",
    "Sunny": "#699000;#9FDE00 #98000A;#E7000C #A00061;#EC008C #B64D00;#E17404 #DE9700;#FFBE2A #5495D1;#8FB9E1 "
             "#88C6E1;#D5EAFF #D1C8C8;#F6F4F4",
    "Blue": "#64BFC1;#DEE3E4 #8698AD;#B4BFCC #3C5365;#597C98 #2E4761;#476E96 #2F79B5;#6FA9DA #3E8FA8;#7FC3D6 "
            "#5C7FA8;#9DB8D8",
    "Gray": "#333333;#606060 #555555;#868686 #666666;#939393 #999999;#C3C3C3 #CCCCCC;#EAEAEA #DDDDDD;#F3F3F3 "
            "#E5E5E5;#FFFFFF",
    "Green": "#556839;#7F9E56 #6D8E3F;#95BA65 #87BC2B;#BCE27F #A2C061;#CADCA7 #BBD982;#D5E8B1 #D1E5A6;#F0F7E2",
}

# A fill: (style attribute name, style, direction, [(colour, alpha, position)]); None means absent.
FIRST_SEVEN = {
    "border": "#808080", "rounded": None,
    "background": ("style", "LinearGradientPattern", "BottomToTop", [("#FFFFFF", None, None)]),
    "title": "#000000", "legendText": "#000000",
    "legendBackground": ("style", None, None, [("#EEEEE3", None, None)]),
    "legendBorder": "#C9CBA4", "legendRounded": None,
    "areaBackground": ("style", "LinearGradientPattern", "TopToBottom", [("#FFFFFF", None, None)]),
    "areaBorder": "#D9D9D9", "axis": "#4C5C2B", "interlaced": "#F6F6F3;#FAFAF7", "grid": "#DCDDC5",
    "minorGrid": "#E8E9D8", "axisLabel": "#000000", "axisTitle": "#000000", "constantLine": "#4C5C2B",
    "constantLineText": "#000000", "strip": "#DCDDC5;#FFFFFF", "labelBackground": ("#FFFFFF", None),
    "labelText": None, "labelBorder": None, "labelConnector": None, "pieBorder": "#82FFFFFF",
}

def variant(**changes):
    # The later themes all draw the legend frame square.
    values = dict(FIRST_SEVEN, legendRounded="0")
    values.update(changes)
    return values


def gradient(first, second, alpha=None, direction="BottomToTop", style="LinearGradientPattern", attr="style"):
    """A fill running from one colour at 0.0 to another at 1.0."""
    return (attr, style, direction, [(first, alpha, "0.0"), (second, alpha, "1.0")])


THEMES = [
    ("default.xml", "Default", FIRST_SEVEN, "Default"),
    ("office.xml", "Office", FIRST_SEVEN, "Office"),
    ("fire.xml", "Fire", FIRST_SEVEN, "Fire"),
    ("sunny.xml", "Sunny", FIRST_SEVEN, "Sunny"),
    ("blue.xml", "Blue", FIRST_SEVEN, "Blue"),
    ("gray.xml", "Gray", FIRST_SEVEN, "Gray"),
    ("green.xml", "Green", FIRST_SEVEN, "Green"),
    # Azure texts take the legend's deeper blue: the lighter one reads at under 3:1 on the pale gradient.
    ("azureoffice.xml", None, variant(
        border="#6AC0FF", rounded="5",
        background=gradient("#F8FCFC", "#C7E7FF"),
        title="#0064FF", legendText="#0064FF",
        legendBackground=gradient("#C7E7FF", "#F8FCFC"),
        legendBorder="#6AC0FF",
        areaBackground=gradient("#F8FCFC", "#C7E7FF", "200", "TopToBottom"),
        areaBorder="#6AC0FF", axis="#6AC0FF", interlaced="#F8FCFC;#F8FCFC", grid="#6AC0FF", minorGrid="#6AC0FF",
        axisLabel="#0064FF", axisTitle="#0064FF", constantLineText="#0064FF", strip="#F6F6F3;#FAFAF7",
        pieBorder="#85FFFFFF"), "Office"),
    ("bluesunny.xml", "BlueSunny", variant(
        border="#C9CBA4", rounded="5",
        background=gradient("#001DDD", "#001D63"),
        title="#FFFFFF", legendText="#FFFFFF",
        legendBackground=gradient("#001D63", "#001D63", direction=None, style=None),
        legendBorder="#6AC0FF",
        areaBackground=gradient("#001D63", "#001D63", "200", "TopToBottom"),
        areaBorder="#6AC0FF", axis="#6AC0FF", interlaced="#001D63;#0A3A8C", grid="#6AC0FF", minorGrid="#6AC0FF",
        axisLabel="#FFFFFF", axisTitle="#FFFFFF", constantLineText="#0094FF", strip="#F6F6F3;#FAFAF7",
        pieBorder="#82FFFFFF"), "Sunny"),
    ("greengreen.xml", "GreenGreen", variant(
        border="#003E0C", rounded="0",
        background=gradient("#FEFEFD", "#CCD0A7"),
        title="#003E0C", legendText="#003E0C",
        legendBackground=("style", "SolidPattern", None, [("#FEFEFD", None, None)]),
        legendBorder="#003E0C",
        areaBackground=gradient("#FEFEFD", "#CCD0A7", "200", "TopToBottom"),
        areaBorder="#003E0C", axis="#003E0C", interlaced="#FFFFFF;#FFFFFF", grid="#003E0C", minorGrid="#003E0C",
        axisLabel="#003E0C", axisTitle="#003E0C", constantLineText="#003E0C", strip="#D0DEB9;#D0DEB9",
        pieBorder="#85FFFFFF"), "Green"),
    # Constant-line texts in the deeper blue, readable on the light grey bands.
    ("graygray.xml", "GrayGray", variant(
        border="#858585", rounded="5",
        background=gradient("#E5E5E5", "#000000", "50"),
        title="#000000", legendText="#000000",
        legendBackground=("style", "SolidPattern", None, [("#000000", "20", "0.0")]),
        legendBorder="#858585",
        areaBackground=gradient("#000000", "#FFFFFF", "20", "BottomTopToTop"),
        areaBorder="#333333", axis="#333333", interlaced="#E9E9E9;#E9E9E9", grid="#858585", minorGrid="#F3F3F3",
        axisLabel="#000000", axisTitle="#000000", constantLineText="#0064FF", strip="#333333;#333333",
        pieBorder="#85FFFFFF"), "Gray"),
    ("blackblue.xml", "BlackBlue", variant(
        border="#969696", rounded="0",
        background=gradient("#000000", "#000000"),
        title="#F8F8F8", legendText="#F8F8F8",
        legendBackground=gradient("#000000", "#000000", direction=None),
        legendBorder="#969696",
        areaBackground=gradient("#333333", "#000000", direction="BottomRightToTopLeft", attr="type"),
        areaBorder="#808080", axis="#969696", interlaced="#4D4D4D;#000000", grid="#808080", minorGrid="#4D4D4D",
        axisLabel="#F8F8F8", axisTitle="#F8F8F8", constantLine="#000000", constantLineText="#F8F8F8",
        strip="#000000;#000000", labelBackground=("#FFFFFF", "0"), labelText="#FFFFFF",
        labelBorder=("#FFFFFF", "0"), labelConnector="#FFFFFF", pieBorder="#000000"), "Blue"),
]


def fill(tag, description, indent):
    attr, style, direction, stops = description
    attrs = ""
    if style is not None:
        attrs += ' %s="%s"' % (attr, style)
    if direction is not None:
        attrs += ' gradientDirection="%s"' % direction
    lines = ["%s<%s%s>" % (indent, tag, attrs)]
    for colour, alpha, position in stops:
        extra = ""
        if alpha is not None:
            extra += ' alpha="%s"' % alpha
        if position is not None:
            extra += ' position="%s"' % position
        lines.append('%s    <Color%s>%s</Color>' % (indent, extra, colour))
    lines.append("%s</%s>" % (indent, tag))
    return lines


def text(tag, value, indent):
    return ["%s<%s>%s</%s>" % (indent, tag, escape(value), tag)]


def group(tag, indent, *children):
    """An element holding text elements, given as (tag, value) pairs."""
    lines = ["%s<%s>" % (indent, tag)]
    for child, value in children:
        lines += text(child, value, indent + "    ")
    lines.append("%s</%s>" % (indent, tag))
    return lines


def border(colour, rounded, indent):
    lines = group("Border", indent, ("Color", colour))
    if rounded is not None:
        lines.insert(-1, '%s    <Rounded round="%s"/>' % (indent, rounded))
    return lines


def document(name, v, palette):
    out = ['<?xml version="1.0" encoding="UTF-8"?>']
    out.append('<Theme name="%s">' % name if name else "<Theme>")
    out.append("    <Chart>")
    out += border(v["border"], v["rounded"], " " * 8)
    out += fill("Background", v["background"], " " * 8)
    out += group("Title", " " * 8, ("Color", v["title"]))
    out.append("        <Legend>")
    out += text("TextColor", v["legendText"], " " * 12)
    out += fill("Background", v["legendBackground"], " " * 12)
    out += border(v["legendBorder"], v["legendRounded"], " " * 12)
    out.append("        </Legend>")
    out.append("        <Area2D>")
    out += fill("Background", v["areaBackground"], " " * 12)
    out += border(v["areaBorder"], None, " " * 12)
    i = " " * 16
    out.append("            <Axis>")
    out += text("Color", v["axis"], i)
    out += text("InterlacedColor", v["interlaced"], i)
    out += group("GridLines", i, ("Color", v["grid"]), ("MinorColor", v["minorGrid"]))
    out += group("AxisLabel", i, ("TextColor", v["axisLabel"]))
    out += group("AxisTitle", i, ("TextColor", v["axisTitle"]))
    out += group("ConstantLine", i, ("Color", v["constantLine"]), ("TextColor", v["constantLineText"]))
    out += text("StripColor", v["strip"], i)
    out.append("            </Axis>")
    out.append("        </Area2D>")
    out.append("    </Chart>")
    out.append("    <SeriesImpl>")
    out.append("        <Label>")
    colour, alpha = v["labelBackground"]
    out.append("            <BackgroundColor%s>%s</BackgroundColor>"
               % (' alpha="%s"' % alpha if alpha is not None else "", colour))
    if v["labelText"] is not None:
        out += text("TextColor", v["labelText"], " " * 12)
    if v["labelBorder"] is not None:
        colour, alpha = v["labelBorder"]
        out.append('            <BorderColor alpha="%s">%s</BorderColor>' % (alpha, colour))
    if v["labelConnector"] is not None:
        out += text("ConnectorColor", v["labelConnector"], " " * 12)
    out.append("        </Label>")
    out.append("    </SeriesImpl>")
    out += group("PieSeries", " " * 4, ("BorderColor", v["pieBorder"]))
    out += group("SeriePalette", " " * 4, *[("Item", entry) for entry in PALETTES[palette].split()])
    out.append("</Theme>")
    return "\n".join(out) + "\n"


if __name__ == "__main__":
    for file_name, name, values, palette in THEMES:
        with open(os.path.join(HERE, file_name), "w", encoding="utf-8") as f:
            f.write(document(name, values, palette))
