"""Glyphs of the fallback icon font for the symbols that the table names nowhere.

Each such symbol takes the theme of the named rows around it (arrows, shapes, media, devices ...) and gets a
glyph of its own, composed from a small vocabulary of strokes, rings, frames and fills: a base motif of its
theme, and past the motifs of the theme, the motif drawn smaller with a badge at the lower right.

Drawing happens on a 20-unit grid (the grid of the Fluent 20-pixel icons the named rows use), y down, in a
16-unit square at (2, 2); the outlines come out in font units, filled areas clockwise, holes counter-clockwise
(TrueType's non-zero rule then unites overlapping strokes).
"""

import math

GRID = 20.0
STROKE = 1.4            # the weight of every line, in grid units, whatever the motif's scale
NEAR = 8                # a symbol this close to a named row takes that row's theme

# Themes of the named rows, by the first word of the name.
THEME_WORDS = (
    ("arrows", ("Back", "Forward", "Up", "Down", "Download", "Upload", "Redo", "Undo", "Refresh", "Sync",
                "Chevron", "ChromeBack", "Sort", "Share")),
    ("window", ("Chrome", "ClosePane", "OpenPane", "Dock", "NewWindow", "OpenInNewWindow", "FullScreen",
                "BackToWindow", "View", "AllApps", "GlobalNavigationButton")),
    ("text", ("Align", "Bold", "BulletedList", "Font", "Italic", "Underline", "Rename", "Edit")),
    ("documents", ("Document", "Page", "Paste", "Copy", "Cut", "Save", "OpenFile", "Folder", "Attach",
                   "Link", "PreviewLink", "Tag", "Delete")),
    ("people", ("AddFriend", "OtherUser", "People", "Walk", "Mail")),
    ("time", ("Calendar", "Stopwatch")),
    ("places", ("Home", "World", "Pin", "Pinned", "Unpin", "Flag")),
    ("tools", ("Search", "Zoom", "Settings", "Lock", "Filter", "Color")),
    ("media", ("Play", "Stop", "Video", "Picture")),
    ("devices", ("Print",)),
    ("shapes", ("Accept", "CheckMark", "Checkbox", "Cancel", "Add", "Remove", "Error", "Warning", "Info",
                "Help", "Unknown", "More", "FavoriteStar", "ClearSelection")),
)
# Long runs between named rows are cut into blocks that take these themes in turn.
FREE_THEMES = ("devices", "shapes", "media", "connect", "places", "tools", "documents", "time", "people",
               "window", "text", "arrows")
FREE_BLOCK = 12


def theme_of_name(name):
    best = None
    for theme, words in THEME_WORDS:
        for word in words:
            if name.startswith(word) and (best is None or len(word) > len(best[1])):
                best = (theme, word)
    return best[0] if best else "shapes"


def assign_themes(named, count):
    """[(symbol, theme, index within the theme)] for every symbol 1..count-1 without an outline of its own."""
    rows = sorted((s, theme_of_name(n)) for s, n, _, _, outline in named if n and outline)
    given = {s for s, _, _, _, outline in named if outline}
    result = []
    used = {}
    block = 0
    run_start = last_free = None
    for symbol in range(1, count):
        if symbol in given:
            continue
        near = min(rows, key=lambda r: (abs(r[0] - symbol), r[0] > symbol))
        if abs(near[0] - symbol) <= NEAR:
            theme = near[1]
        else:
            if last_free is None or symbol != last_free + 1:
                run_start = symbol
                block += 1
            elif (symbol - run_start) % FREE_BLOCK == 0:
                block += 1
            last_free = symbol
            theme = FREE_THEMES[block % len(FREE_THEMES)]
        result.append((symbol, theme, used.get(theme, 0)))
        used[theme] = used.get(theme, 0) + 1
    return result


# -- the canvas --------------------------------------------------------------------------------------------

class Canvas:
    """Draws in a local 16 x 16 space mapped onto a square of the grid, optionally turned about its middle."""

    def __init__(self, x, y, size, turn=0):
        self.x, self.y, self.k = x, y, size / 16.0
        self.turn = math.radians(turn)
        self.shapes = []        # (points in grid units, is_hole, curved: the points steer a closed quadratic)

    def sub(self, x, y, size, turn=0):
        c = Canvas(self.x + x * self.k, self.y + y * self.k, size * self.k, turn)
        c.shapes = self.shapes
        return c

    def pt(self, x, y):
        if self.turn:
            dx, dy = x - 8.0, y - 8.0
            cs, sn = math.cos(self.turn), math.sin(self.turn)
            x, y = 8.0 + dx * cs - dy * sn, 8.0 + dx * sn + dy * cs
        return (self.x + x * self.k, self.y + y * self.k)

    @staticmethod
    def _arc_pts(cx, cy, r, a0, a1):
        n = max(4, int(max(12, r * 7) * abs(a1 - a0) / (2 * math.pi)) + 1)
        return [(cx + r * math.cos(a0 + (a1 - a0) * i / n), cy + r * math.sin(a0 + (a1 - a0) * i / n))
                for i in range(n + 1)]

    def _circle(self, cx, cy, r, is_hole):
        # eight off-curve points whose implied on-curve midpoints lie on the circle
        far = r / math.cos(math.pi / 8)
        self.shapes.append(([(cx + far * math.cos(math.pi * i / 4), cy + far * math.sin(math.pi * i / 4))
                             for i in range(8)], is_hole, True))

    # primitives in grid units
    def _dot(self, p, r):
        self._circle(p[0], p[1], r, False)

    def _seg(self, a, b):
        dx, dy = b[0] - a[0], b[1] - a[1]
        length = math.hypot(dx, dy)
        if length < 1e-6:
            self._dot(a, STROKE / 2)
            return
        nx, ny = -dy / length * STROKE / 2, dx / length * STROKE / 2
        self.shapes.append(([(a[0] + nx, a[1] + ny), (b[0] + nx, b[1] + ny), (b[0] - nx, b[1] - ny),
                             (a[0] - nx, a[1] - ny)], False, False))

    # drawing in local units
    def line(self, *pts, closed=False):
        g = [self.pt(x, y) for x, y in pts]
        if closed:
            g.append(g[0])
        for a, b in zip(g, g[1:]):
            self._seg(a, b)
        for p in g:
            self._dot(p, STROKE / 2)

    def fill(self, *pts):
        self.shapes.append(([self.pt(x, y) for x, y in pts], False, False))

    def hole(self, *pts):
        self.shapes.append(([self.pt(x, y) for x, y in pts], True, False))

    def disc(self, cx, cy, r):
        c = self.pt(cx, cy)
        self._dot(c, r * self.k)

    def ring(self, cx, cy, r):
        c = self.pt(cx, cy)
        rr = r * self.k
        self._circle(c[0], c[1], rr + STROKE / 2, False)
        self._circle(c[0], c[1], max(0.2, rr - STROKE / 2), True)

    def arc(self, cx, cy, r, a0, a1):
        """An open arc, angles in degrees (0 = right, 90 = down), turned with the canvas."""
        c = self.pt(cx, cy)
        rr = r * self.k
        t0, t1 = math.radians(a0) + self.turn, math.radians(a1) + self.turn
        outer = self._arc_pts(c[0], c[1], rr + STROKE / 2, t0, t1)
        inner = self._arc_pts(c[0], c[1], max(0.2, rr - STROKE / 2), t0, t1)
        self.shapes.append((outer + inner[::-1], False, False))
        for t in (t0, t1):
            self._dot((c[0] + rr * math.cos(t), c[1] + rr * math.sin(t)), STROKE / 2)

    def arc_end(self, cx, cy, r, a):
        """Local point of the arc at angle a (degrees)."""
        return (cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a)))

    def frame(self, x0, y0, x1, y1):
        a, b = self.pt(x0, y0), self.pt(x1, y1)
        (ax, bx), (ay, by) = sorted((a[0], b[0])), sorted((a[1], b[1]))
        h = STROKE / 2
        self.shapes.append(([(ax - h, ay - h), (bx + h, ay - h), (bx + h, by + h), (ax - h, by + h)], False, False))
        self.shapes.append(([(ax + h, ay + h), (bx - h, ay + h), (bx - h, by - h), (ax + h, by - h)], True, False))

    def box(self, x0, y0, x1, y1):
        self.fill((x0, y0), (x1, y0), (x1, y1), (x0, y1))

    def head(self, x, y, size=3.5):
        """An open arrow head pointing right with its tip at (x, y)."""
        self.line((x - size, y - size), (x, y), (x - size, y + size))

    def tri(self, x, y, size, filled=True):
        """A triangle pointing right, tip at (x, y)."""
        pts = ((x - size, y - size), (x, y), (x - size, y + size))
        if filled:
            self.fill(*pts)
        else:
            self.line(*pts, closed=True)


# -- the vocabulary: motifs of each theme, each a function of a canvas ---------------------------------------

TURNS4 = (0, 90, 180, 270)
TURNS8 = (0, 45, 90, 135, 180, 225, 270, 315)


def _arrows():
    m = []
    for t in TURNS8:
        m.append(lambda c, t=t: _turned(c, t, lambda d: (d.line((2, 8), (14, 8)), d.head(14, 8, 4.5))))
    for t in TURNS4:
        m.append(lambda c, t=t: _turned(c, t, lambda d: d.line((6, 2), (12, 8), (6, 14))))
        m.append(lambda c, t=t: _turned(c, t, lambda d: (d.line((3, 3), (8, 8), (3, 13)),
                                                         d.line((9, 3), (14, 8), (9, 13)))))
        m.append(lambda c, t=t: _turned(c, t, lambda d: d.tri(12, 8, 6)))
        m.append(lambda c, t=t: _turned(c, t, lambda d: (d.line((2, 8), (11, 8)), d.head(11, 8, 4),
                                                         d.line((14, 2), (14, 14)))))
        m.append(lambda c, t=t: _turned(c, t, lambda d: (d.line((5, 8), (14, 8)), d.head(14, 8, 4),
                                                         d.line((2, 2), (2, 14)))))
        m.append(lambda c, t=t: _turned(c, t, lambda d: (d.ring(8, 8, 7.5), d.line((4, 8), (12, 8)),
                                                         d.head(12, 8, 3))))
        m.append(lambda c, t=t: _turned(c, t, lambda d: (d.arc(8, 8, 6, 200, 500), _arc_head(d, 8, 8, 6, 500))))
        m.append(lambda c, t=t: _turned(c, t, lambda d: (d.arc(8, 8, 6, -20, 250), _arc_head(d, 8, 8, 6, -20,
                                                                                              back=True))))
        m.append(lambda c, t=t: _turned(c, t, lambda d: (d.line((3, 3), (3, 10), (13, 10)), d.head(13, 10, 3.5))))
        if t < 180:
            # two ways at once; turned half round it would look the same
            m.append(lambda c, t=t: _turned(c, t, lambda d: (d.line((2, 5), (14, 5)), d.head(14, 5, 3),
                                                             d.line((2, 11), (14, 11)), d.head(2, 11, -3))))
        else:
            m.append(lambda c, t=t: _turned(c, t, lambda d: (d.ring(3.5, 8, 2), d.line((5.5, 8), (14, 8)),
                                                             d.head(14, 8, 3.5))))
    for t in (0, 90, 45, 135):
        m.append(lambda c, t=t: _turned(c, t, lambda d: (d.line((2, 8), (14, 8)), d.head(14, 8, 3.5),
                                                         d.head(2, 8, -3.5))))
    return m


def _arc_head(d, cx, cy, r, a, back=False):
    """A solid head on the end of an arc at angle a, pointing along the way the arc runs."""
    x, y = d.arc_end(cx, cy, r, a)
    ang = math.radians(a + (-90 if back else 90))
    tx, ty = math.cos(ang), math.sin(ang)
    nx, ny = -ty, tx
    d.fill((x + tx * 2.6, y + ty * 2.6), (x + nx * 2.4 - tx * 0.6, y + ny * 2.4 - ty * 0.6),
           (x - nx * 2.4 - tx * 0.6, y - ny * 2.4 - ty * 0.6))


def _turned(c, turn, draw):
    draw(c.sub(0, 0, 16, turn))


CONTAINERS = (
    lambda c: c.ring(8, 8, 7.5),
    lambda c: c.frame(1, 1, 15, 15),
    lambda c: c.line((8, 0.5), (15.5, 8), (8, 15.5), (0.5, 8), closed=True),
    lambda c: c.line((8, 1), (15.5, 14.5), (0.5, 14.5), closed=True),
    lambda c: c.line(*[(8 + 7.5 * math.cos(math.radians(22.5 + 45 * i)),
                        8 + 7.5 * math.sin(math.radians(22.5 + 45 * i))) for i in range(8)], closed=True),
    lambda c: c.line(*[(8 + 7.5 * math.cos(math.radians(30 + 60 * i)),
                        8 + 7.5 * math.sin(math.radians(30 + 60 * i))) for i in range(6)], closed=True),
    lambda c: c.line((8, 0.5), (15, 3), (14, 10), (8, 15.5), (2, 10), (1, 3), closed=True),
)
# Marks inside a container, drawn in the container's middle.
MARKS = (
    None,
    lambda c: c.disc(8, 8, 2),
    lambda c: (c.line((8, 4.5), (8, 11.5)), c.line((4.5, 8), (11.5, 8))),
    lambda c: c.line((4.5, 8), (11.5, 8)),
    lambda c: (c.line((5.5, 5.5), (10.5, 10.5)), c.line((10.5, 5.5), (5.5, 10.5))),
    lambda c: c.line((4.5, 8.5), (7, 11), (11.5, 5.5)),
    lambda c: (c.line((8, 4.5), (8, 9)), c.disc(8, 11.5, 1)),
    lambda c: (c.line((6.5, 4.5), (6.5, 11.5)), c.line((9.5, 4.5), (9.5, 11.5))),
    lambda c: (c.disc(5, 8, 1), c.disc(8, 8, 1), c.disc(11, 8, 1)),
    lambda c: (c.arc(8, 6.5, 2.5, 180, 405), c.line(c.arc_end(8, 6.5, 2.5, 405), (8, 9.5)), c.disc(8, 12, 0.9)),
)


def _shapes():
    m = []
    for mark in MARKS:
        for cont in CONTAINERS:
            m.append(lambda c, cont=cont, mark=mark: (cont(c), mark(c) if mark else None))
    # stars, with five to eight points
    for n in (5, 6, 7, 8):
        m.append(lambda c, n=n: c.line(*[(8 + (7.5 if i % 2 == 0 else 3.5) * math.cos(math.pi * i / n - math.pi / 2),
                                          8 + (7.5 if i % 2 == 0 else 3.5) * math.sin(math.pi * i / n - math.pi / 2))
                                         for i in range(2 * n)], closed=True))
    return m


def _speaker(c):
    c.line((1, 6), (4, 6), (8, 2.5), (8, 13.5), (4, 10), (1, 10), closed=True)


def _media():
    m = [
        lambda c: c.tri(14, 8, 7),
        lambda c: (c.box(3, 2, 6.5, 14), c.box(9.5, 2, 13, 14)),
        lambda c: c.box(2.5, 2.5, 13.5, 13.5),
        lambda c: c.disc(8, 8, 6),
        lambda c: (c.tri(11, 8, 6), c.box(12, 2, 14, 14)),
        lambda c: (c.tri(5, 8, -6), c.box(2, 2, 4, 14)),
        lambda c: (c.tri(8, 8, 6), c.tri(15, 8, 6)),
        lambda c: (c.tri(1, 8, -6), c.tri(8, 8, -6)),
        lambda c: (c.fill((2, 10), (8, 3), (14, 10)), c.box(2, 12, 14, 14)),
        lambda c: (c.arc(8, 8, 6, 200, 340), _arc_head(c, 8, 8, 6, 340), c.arc(8, 8, 6, 20, 160),
                   _arc_head(c, 8, 8, 6, 160)),
        lambda c: (c.line((1, 4), (5, 4), (11, 12), (15, 12)), c.line((1, 12), (5, 12), (11, 4), (15, 4)),
                   c.head(15, 12, 2.5), c.head(15, 4, 2.5)),
        _speaker,
        lambda c: (_speaker(c), c.arc(8, 8, 3, -45, 45)),
        lambda c: (_speaker(c), c.arc(8, 8, 3, -45, 45), c.arc(8, 8, 6, -45, 45)),
        lambda c: (_speaker(c), c.line((11, 5.5), (15, 10.5)), c.line((15, 5.5), (11, 10.5))),
        lambda c: (c.disc(5, 12.5, 2.5), c.line((7.5, 12.5), (7.5, 2), (12, 4))),
        lambda c: (c.disc(3.5, 13, 2), c.disc(11.5, 11, 2), c.line((5.5, 13), (5.5, 3), (13.5, 1), (13.5, 11))),
        lambda c: (c.frame(1, 2, 15, 14), c.line((1, 11), (5, 7), (9, 11), (11, 9), (15, 13)), c.disc(11, 5.5, 1.3)),
        lambda c: (c.frame(3, 1, 13, 15), *[c.disc(x, y, 0.7) for x in (1, 15) for y in (3, 6, 9, 12)]),
        lambda c: (c.frame(1, 4, 11, 12), c.fill((11, 8), (15, 5), (15, 11))),
        lambda c: (c.frame(5, 1, 11, 10), c.arc(8, 8, 5, 0, 180), c.line((8, 13), (8, 15))),
        lambda c: (c.arc(8, 9, 6.5, 180, 360), c.box(1, 9, 4, 14), c.box(12, 9, 15, 14)),
        lambda c: (c.frame(1, 4, 15, 14), c.ring(8, 9, 3), c.line((5, 4), (6.5, 2), (9.5, 2), (11, 4))),
        lambda c: (c.ring(8, 8, 7.5), c.tri(12, 8, 4.5)),
        lambda c: (c.ring(8, 8, 7.5), c.box(5.5, 4.5, 7, 11.5), c.box(9, 4.5, 10.5, 11.5)),
        lambda c: (c.ring(8, 8, 7.5), c.box(5, 5, 11, 11)),
        lambda c: (c.ring(8, 8, 7.5), c.disc(8, 8, 3.5)),
        lambda c: (c.frame(1, 1, 15, 15), c.tri(11.5, 8, 4.5)),
        lambda c: [c.box(1 + 3 * i, 14 - h, 2.5 + 3 * i, 14) for i, h in enumerate((4, 9, 6, 11, 3))],
    ]
    return m


def _page(c):
    c.line((3, 1), (10, 1), (13, 4), (13, 15), (3, 15), closed=True)
    c.line((10, 1), (10, 4), (13, 4))


def _folder(c):
    c.line((1, 3), (6, 3), (8, 5), (15, 5), (15, 14), (1, 14), closed=True)


DOC_MARKS = (
    None,
    lambda c: [c.line((5.5, y), (10.5, y)) for y in (7, 10, 13)],
    lambda c: (c.line((8, 6), (8, 12)), c.line((5, 9), (11, 9))),
    lambda c: c.line((5, 9), (11, 9)),
    lambda c: c.line((5, 9.5), (7, 11.5), (11, 7)),
    lambda c: (c.line((5.5, 7), (10.5, 12)), c.line((10.5, 7), (5.5, 12))),
    lambda c: (c.line((8, 13), (8, 6.5)), c.line((5.5, 9), (8, 6.5), (10.5, 9))),
    lambda c: (c.line((8, 6.5), (8, 13)), c.line((5.5, 10.5), (8, 13), (10.5, 10.5))),
    lambda c: c.ring(8, 10, 2.5),
    lambda c: [c.disc(x, y, 0.8) for x in (6, 10) for y in (7, 10, 13)],
)


def _documents():
    m = []
    for mark in DOC_MARKS:
        m.append(lambda c, mark=mark: (_page(c), mark(c) if mark else None))
    for mark in DOC_MARKS[:8]:
        m.append(lambda c, mark=mark: (_folder(c), mark(c.sub(0, 1, 16)) if mark else None))
    for mark in DOC_MARKS[:6]:
        m.append(lambda c, mark=mark: (c.line((1, 3), (1, 15), (10, 15)), _page(c.sub(3, -1, 13)),
                                       mark(c.sub(3, -1, 13)) if mark else None))
    for mark in DOC_MARKS[:6]:
        m.append(lambda c, mark=mark: (c.line((5, 2), (2, 2), (2, 15), (14, 15), (14, 2), (11, 2)),
                                       c.frame(5, 0.8, 11, 3.5), mark(c) if mark else None))
    m.append(lambda c: (c.line((1, 8), (8, 1), (15, 1), (15, 8), (8, 15), closed=True), c.disc(11.5, 4.5, 1.2)))
    m.append(lambda c: (c.line((10, 4), (4, 10), (5, 13), (8, 12), (14, 6), (12, 2), (6, 5))))
    m.append(lambda c: (c.line((3, 3), (13, 3)), c.line((4, 3), (5, 15), (11, 15), (12, 3)), c.line((6, 1), (10, 1))))
    m.append(lambda c: (c.ring(4, 12, 2.5), c.ring(12, 12, 2.5), c.line((5.5, 10), (12, 1)), c.line((10.5, 10), (4, 1))))
    return m


def _window(c):
    c.frame(1, 2, 15, 14)
    c.line((1, 5), (15, 5))


def _windows():
    inner = (
        None,
        lambda c: c.line((5, 5), (5, 14)),
        lambda c: c.line((11, 5), (11, 14)),
        lambda c: c.line((1, 11), (15, 11)),
        lambda c: c.line((8, 5), (8, 14)),
        lambda c: (c.line((8, 5), (8, 14)), c.line((1, 9.5), (15, 9.5))),
        lambda c: (c.line((5.7, 5), (5.7, 14)), c.line((10.3, 5), (10.3, 14))),
        lambda c: c.box(3, 7, 8, 12),
        lambda c: c.box(8, 7, 13, 12),
        lambda c: c.box(3, 7, 13, 12),
        lambda c: (c.line((4, 2), (4, 5)), c.line((8, 2), (8, 5))),
    )
    m = [lambda c, f=f: (_window(c), f(c) if f else None) for f in inner]
    m += [
        lambda c: (c.frame(1, 1, 15, 15), c.box(1, 1, 5, 15)),
        lambda c: (c.frame(1, 1, 15, 15), c.box(11, 1, 15, 15)),
        lambda c: (c.frame(1, 1, 15, 15), c.box(1, 11, 15, 15)),
        lambda c: (c.frame(1, 1, 15, 15), c.box(1, 1, 15, 5)),
        lambda c: (c.line((1, 5), (1, 1), (5, 1)), c.line((11, 1), (15, 1), (15, 5)),
                   c.line((15, 11), (15, 15), (11, 15)), c.line((5, 15), (1, 15), (1, 11))),
        lambda c: (c.line((5, 1), (5, 5), (1, 5)), c.line((11, 1), (11, 5), (15, 5)),
                   c.line((15, 11), (11, 11), (11, 15)), c.line((5, 15), (5, 11), (1, 11))),
        lambda c: [c.box(x, y, x + 3, y + 3) for x in (1.5, 6.5, 11.5) for y in (1.5, 6.5, 11.5)],
        lambda c: [c.frame(x, y, x + 5, y + 5) for x in (1.5, 9.5) for y in (1.5, 9.5)],
        lambda c: [c.line((1.5, y), (14.5, y)) for y in (3, 8, 13)],
        lambda c: [c.line((1.5, y), (14.5, y)) for y in (4, 12)],
        lambda c: (c.frame(4, 1, 15, 10), c.line((1, 5), (1, 15), (11, 15), (11, 13))),
        lambda c: (c.frame(1, 4, 11, 15), c.line((6, 4), (6, 1), (15, 1), (15, 10), (11, 10))),
        lambda c: (c.frame(1, 3, 15, 13), c.frame(8, 7, 13, 11)),
        lambda c: (c.line((1, 15), (1, 4), (5, 4), (5, 1), (10, 1), (10, 4), (15, 4), (15, 15), closed=True)),
        lambda c: (c.frame(1, 1, 15, 15), c.line((15, 1), (8, 8)), c.line((8, 4), (8, 8), (12, 8))),
    ]
    return m


def _text():
    m = []
    for align in ("left", "centre", "right", "justify"):
        for lengths in ((14, 9, 12, 7), (9, 14, 9)):
            def draw(c, align=align, lengths=lengths):
                n = len(lengths)
                for i, w in enumerate(lengths):
                    y = 2 + 12 * i / (n - 1)
                    if align == "justify":
                        w = 14
                    x0 = {"left": 1, "centre": 8 - w / 2, "right": 15 - w, "justify": 1}[align]
                    c.line((x0, y), (x0 + w, y))
            m.append(draw)
    for marker in ("dot", "bar", "ring"):
        def draw(c, marker=marker):
            for y in (3, 8, 13):
                if marker == "dot":
                    c.disc(2, y, 1.3)
                elif marker == "bar":
                    c.line((1, y - 1.5), (1, y + 1.5))
                else:
                    c.ring(2, y, 1.3)
                c.line((6, y), (15, y))
        m.append(draw)
    m += [
        lambda c: (c.line((1, 3), (15, 3)), c.line((6, 8), (15, 8)), c.line((6, 13), (15, 13)),
                   c.line((1, 6), (3.5, 8), (1, 10))),
        lambda c: (c.line((1, 3), (15, 3)), c.line((6, 8), (15, 8)), c.line((6, 13), (15, 13)),
                   c.line((3.5, 6), (1, 8), (3.5, 10))),
        lambda c: (c.line((2, 15), (8, 1), (14, 15)), c.line((4.5, 10), (11.5, 10))),
        lambda c: (c.line((2, 2), (14, 2)), c.line((8, 2), (8, 15))),
        lambda c: (c.line((4, 1), (4, 10), (6, 13), (10, 13), (12, 10), (12, 1)), c.line((2, 15.5), (14, 15.5))),
        lambda c: (c.line((6, 1), (13, 1)), c.line((3, 15), (10, 15)), c.line((10, 1), (6, 15))),
        lambda c: (c.line((1, 8), (15, 8)), c.arc(8, 5, 3.5, 90, 360), c.arc(8, 11, 3.5, -90, 180)),
        lambda c: (c.line((9, 1), (9, 15)), c.line((13, 1), (13, 15)), c.line((6, 1), (15, 1)),
                   c.disc(6, 5, 4)),
        lambda c: (c.line((2, 15), (6, 3), (10, 15)), c.line((3.5, 11), (8.5, 11)), c.line((11, 9), (11, 15)),
                   c.ring(13, 12.5, 2.3)),
        lambda c: (c.line((1, 14), (10, 5), (13, 8), (4, 14))),
        lambda c: (c.line((12, 1), (15, 4), (5, 14), (1, 15), (2, 11), closed=True), c.line((10, 3), (13, 6))),
        lambda c: (c.frame(1, 4, 15, 12), c.line((4, 6), (4, 10))),
        lambda c: (c.line((3, 2), (3, 14)), c.line((1, 2), (5, 2)), c.line((1, 14), (5, 14)),
                   c.line((8, 8), (15, 8))),
        lambda c: (c.line((2, 1), (2, 15)), c.line((14, 1), (14, 15)), c.line((5, 8), (11, 8)),
                   c.head(11, 8, 2.5), c.head(5, 8, -2.5)),
        lambda c: (c.line((5, 13), (5, 3), (9, 3)), c.arc(9, 5.5, 2.5, -90, 90), c.line((9, 8), (5, 8))),
    ]
    return m


def _person(c, x=8, y=0, s=16):
    d = c.sub(x - s / 2, y, s)
    d.ring(8, 5, 3.5)
    d.arc(8, 16, 6.5, 180, 360)


def _people():
    m = [
        lambda c: _person(c),
        lambda c: (_person(c, 6, 1, 13), c.arc(11, 6, 3, -90, 90), c.arc(11, 15, 4.5, 270, 360)),
        lambda c: (_person(c, 8, 2, 10), _person(c, 3, 6, 9), _person(c, 13, 6, 9)),
        lambda c: (c.ring(8, 8, 7.5), _person(c.sub(3, 3, 10))),
        lambda c: (c.frame(1, 3, 15, 13), c.line((1, 3), (8, 9), (15, 3))),
        lambda c: (c.line((1, 6), (8, 1), (15, 6), (15, 15), (1, 15), closed=True), c.line((1, 6), (8, 11), (15, 6))),
        lambda c: (c.line((1, 2), (15, 2), (15, 11), (7, 11), (3, 14), (3, 11), (1, 11), closed=True)),
        lambda c: (c.ring(8, 7, 6.5), c.line((3, 12), (1.5, 15), (6, 13.5))),
        lambda c: (c.line((1, 1), (11, 1), (11, 8), (5, 8), (2, 10.5), (2, 8), (1, 8), closed=True),
                   c.line((13.5, 4), (15, 4), (15, 12), (14, 12), (14, 14.5), (11, 12), (6, 12), (6, 10.5))),
        lambda c: (c.frame(1, 1, 15, 15), _person(c.sub(3, 2, 10)), c.line((4, 13), (12, 13))),
        lambda c: (c.frame(4, 0.5, 12, 15.5), c.line((6.5, 13), (9.5, 13))),
        lambda c: (c.ring(8, 3, 2), c.line((8, 5.5), (8, 10), (5, 15)), c.line((8, 10), (11, 15)),
                   c.line((4, 8), (8, 6.5), (12, 8))),
        lambda c: (c.arc(8, 9, 6.5, 180, 360), c.frame(1, 9, 4, 14), c.frame(12, 9, 15, 14)),
        lambda c: (c.line((2, 8), (14, 8)), c.head(14, 8, 3.5), c.line((2, 3), (2, 13))),
        lambda c: (c.ring(3, 8, 2.2), c.ring(13, 3, 2.2), c.ring(13, 13, 2.2), c.line((5, 7), (11, 4)),
                   c.line((5, 9), (11, 12))),
    ]
    return m


def _time():
    m = []
    for hour in range(12):
        a = hour * 30 - 90
        m.append(lambda c, a=a: (c.ring(8, 8, 7.5), c.line(c.arc_end(8, 8, 4.2, a), (8, 8), (8, 3))))
    for cell in range(9):
        def draw(c, cell=cell):
            c.frame(1, 2, 15, 15)
            c.line((1, 5.5), (15, 5.5))
            c.line((5, 0.5), (5, 3))
            c.line((11, 0.5), (11, 3))
            for i in range(9):
                x, y = 4.5 + 3.5 * (i % 3), 8 + 2.8 * (i // 3)
                if i == cell:
                    c.box(x - 1.3, y - 1.1, x + 1.3, y + 1.1)
                else:
                    c.disc(x, y, 0.7)
        m.append(draw)
    for a in (-45, 0, 45, 90, 135):
        m.append(lambda c, a=a: (c.ring(8, 9, 6.5), c.line((6, 0.7), (10, 0.7)), c.line((8, 0.7), (8, 2.5)),
                                 c.line(c.arc_end(8, 9, 4, a), (8, 9))))
    m += [
        lambda c: (c.line((3, 1), (13, 1)), c.line((3, 15), (13, 15)), c.line((4, 1), (4, 3), (12, 13), (12, 15)),
                   c.line((12, 1), (12, 3), (4, 13), (4, 15))),
        lambda c: (c.arc(8, 8, 7, -60, 210), _arc_head(c, 8, 8, 7, 210), c.line((8, 4), (8, 8), (11, 10))),
        lambda c: (c.arc(8, 8, 7, -30, 240), _arc_head(c, 8, 8, 7, -30, back=True), c.line((8, 4), (8, 8), (5, 10))),
        lambda c: (c.ring(8, 9, 6.5), c.line((8, 5.5), (8, 9), (10.5, 11)), c.line((1, 4), (4, 1)),
                   c.line((12, 1), (15, 4))),
        lambda c: (c.arc(8, 8, 7, 130, 410), c.line((2, 2), (14, 14))),
    ]
    return m


def _places():
    m = []
    for door in range(4):
        def draw(c, door=door):
            c.line((1, 8), (8, 1.5), (15, 8))
            c.line((3, 6.5), (3, 15), (13, 15), (13, 6.5))
            if door == 1:
                c.line((6.5, 15), (6.5, 10), (9.5, 10), (9.5, 15))
            elif door == 2:
                c.box(6.5, 10, 9.5, 15)
            elif door == 3:
                c.line((11, 4.5), (11, 2), (12.5, 2), (12.5, 6))
        m.append(draw)
    for n in range(4):
        def draw(c, n=n):
            c.ring(8, 8, 7.5)
            for y in {0: (8,), 1: (5, 11), 2: (5, 8, 11), 3: (8,)}[n]:
                half = math.sqrt(7.5 ** 2 - (y - 8) ** 2)
                c.line((8 - half, y), (8 + half, y))
            if n in (0, 2):
                c.line((8, 0.5), (8, 15.5))
            else:
                lens = [(8 + 3.5 * math.sin(math.radians(a)), 8 - 7.5 * math.cos(math.radians(a)))
                        for a in range(0, 181, 20)]
                c.line(*lens)
                if n == 3:
                    c.line(*[(16 - x, y) for x, y in lens])
        m.append(draw)
    m += [
        lambda c: (c.arc(8, 6, 5, 150, 390), c.line(c.arc_end(8, 6, 5, 150), (8, 15), c.arc_end(8, 6, 5, 30)),
                   c.disc(8, 6, 1.7)),
        lambda c: (c.arc(8, 6, 5, 150, 390), c.line(c.arc_end(8, 6, 5, 150), (8, 15), c.arc_end(8, 6, 5, 30)),
                   c.ring(8, 6, 1.7)),
        lambda c: (c.line((3, 15), (3, 1)), c.line((3, 2), (14, 2), (11, 5.5), (14, 9), (3, 9))),
        lambda c: (c.line((3, 15), (3, 1)), c.box(3, 2, 14, 9)),
        lambda c: (c.line((1, 3), (5.5, 1), (10.5, 3), (15, 1), (15, 13), (10.5, 15), (5.5, 13), (1, 15),
                          closed=True), c.line((5.5, 1), (5.5, 13)), c.line((10.5, 3), (10.5, 15))),
        lambda c: (c.ring(8, 8, 7.5), c.fill((8, 2.5), (10, 8), (8, 13.5), (6, 8))),
        lambda c: (c.frame(3, 1, 13, 15), *[c.box(x, y, x + 1.6, y + 1.6) for x in (5, 9.4) for y in (3.5, 7, 10.5)]),
        lambda c: (c.line((1, 15), (15, 15)), c.line((2, 15), (2, 6), (8, 2), (14, 6), (14, 15)),
                   *[c.line((x, 8), (x, 13)) for x in (5, 8, 11)]),
        lambda c: (c.line((1, 14), (6, 5), (9, 10), (11, 7), (15, 14), closed=True)),
        lambda c: (c.disc(8, 8, 3), *[c.line(c.arc_end(8, 8, 5, a), c.arc_end(8, 8, 7.5, a))
                                      for a in range(0, 360, 45)]),
        lambda c: (c.arc(9, 8, 4, 180, 360), c.arc(4, 10, 2.5, 90, 270), c.arc(12.5, 9.5, 2.5, -90, 90),
                   c.line((4, 12.5), (12.5, 12.5))),
        lambda c: (c.fill((8, 1), (10, 6), (15, 6), (11, 9.5), (12.5, 15), (8, 11.5), (3.5, 15), (5, 9.5),
                          (1, 6), (6, 6))),
    ]
    return m


def _gear(c, teeth):
    c.ring(8, 8, 2.3)
    pts = []
    for i in range(teeth * 2):
        a0 = 2 * math.pi * i / (teeth * 2)
        a1 = 2 * math.pi * (i + 1) / (teeth * 2)
        r = 7.3 if i % 2 == 0 else 5.4
        pts.append((8 + r * math.cos(a0 + 0.08), 8 + r * math.sin(a0 + 0.08)))
        pts.append((8 + r * math.cos(a1 - 0.08), 8 + r * math.sin(a1 - 0.08)))
    c.line(*pts, closed=True)


def _tools():
    m = [lambda c, t=t: _gear(c, t) for t in (6, 8, 10)]
    for mark in (None, "plus", "minus", "dot", "lines"):
        def draw(c, mark=mark):
            c.ring(6.5, 6.5, 5.3)
            c.line((10.3, 10.3), (15, 15))
            if mark == "plus":
                c.line((4, 6.5), (9, 6.5))
                c.line((6.5, 4), (6.5, 9))
            elif mark == "minus":
                c.line((4, 6.5), (9, 6.5))
            elif mark == "dot":
                c.disc(6.5, 6.5, 1.5)
            elif mark == "lines":
                c.line((4.5, 5), (8.5, 5))
                c.line((4.5, 8), (8.5, 8))
        m.append(draw)
    m += [
        lambda c: (c.frame(2, 7, 14, 15), c.arc(8, 7, 4, 180, 360), c.disc(8, 11, 1.2)),
        lambda c: (c.frame(2, 7, 14, 15), c.arc(8, 4, 4, 180, 340)),
        lambda c: (c.ring(4.5, 11.5, 3.2), c.line((7, 9), (15, 1)), c.line((12, 4), (14, 6)),
                   c.line((10, 6), (11.5, 7.5))),
        lambda c: (c.line((1, 2), (15, 2), (10, 8), (10, 14), (6, 15), (6, 8), closed=True)),
        lambda c: [(c.line((1, y), (15, y)), c.disc(x, y, 1.8)) for x, y in ((5, 3), (11, 8), (7, 13))],
        lambda c: [(c.line((x, 1), (x, 15)), c.disc(x, y, 1.8)) for x, y in ((3, 10), (8, 5), (13, 11))],
        lambda c: (c.line((8, 0.5), (15, 3), (14, 10), (8, 15.5), (2, 10), (1, 3), closed=True),
                   c.line((5, 8), (7, 10.5), (11, 5.5))),
        lambda c: (c.line((3, 13), (11, 5)), c.line((9, 3), (13, 7)), c.ring(13, 3, 1.6), c.line((1, 15), (3, 13))),
        lambda c: (c.line((2, 14), (10, 6)), c.fill((9, 4), (12, 1), (15, 4), (12, 7))),
        lambda c: (c.arc(8, 10, 5, 0, 180), c.line((3, 10), (8, 1), (13, 10))),
        lambda c: (c.ring(8, 8, 7.5), c.fill(*[c.arc_end(8, 8, 7.5, a) for a in range(-90, 91, 15)])),
        lambda c: (c.line((4, 1), (4, 15)), c.line((12, 1), (12, 15)), c.line((4, 4), (12, 4)),
                   c.line((4, 8), (12, 8)), c.line((4, 12), (12, 12))),
        lambda c: (c.ring(5, 5, 3), c.ring(11, 11, 3), c.line((1, 15), (15, 1))),
        lambda c: (c.ring(8, 8, 7.5), *[c.line(c.arc_end(8, 8, 5, a), c.arc_end(8, 8, 7.5, a))
                                        for a in range(0, 360, 90)], c.disc(8, 8, 1.3)),
    ]
    return m


def _battery(c, level):
    c.frame(1, 4, 13, 12)
    c.box(14, 6.5, 15.5, 9.5)
    for i in range(level):
        c.box(3 + 2.5 * i, 6, 4.5 + 2.5 * i, 10)


def _devices():
    m = [lambda c, n=n: _battery(c, n) for n in range(5)]
    m += [
        lambda c: (c.frame(1, 1, 15, 11), c.line((8, 11), (8, 14)), c.line((4, 14.5), (12, 14.5))),
        lambda c: (c.frame(3, 3, 13, 11), c.line((0.5, 14), (15.5, 14))),
        lambda c: (c.frame(4, 0.5, 12, 15.5), c.disc(8, 13, 0.9)),
        lambda c: (c.frame(0.5, 4, 15.5, 12), c.disc(13, 8, 0.9)),
        lambda c: (c.frame(2, 1, 14, 15), c.line((6, 13), (10, 13))),
        lambda c: (c.frame(0.5, 3, 15.5, 13), *[c.disc(x, y, 0.8) for x in (3.5, 6.5, 9.5, 12.5)
                                                 for y in (6, 9)], c.line((5, 11.5), (11, 11.5))),
        lambda c: (c.arc(8, 5, 4, 180, 360), c.arc(8, 11, 4, 0, 180), c.line((4, 5), (4, 11)),
                   c.line((12, 5), (12, 11)), c.line((8, 1), (8, 5))),
        lambda c: (c.frame(1, 5, 15, 12), c.line((4, 5), (4, 1), (12, 1), (12, 5)), c.line((4, 12), (4, 15), (12, 15), (12, 12))),
        lambda c: (c.frame(1, 2, 15, 12), c.line((5, 15), (11, 15)), c.line((8, 12), (8, 15)),
                   c.line((11, 4), (13, 4), (13, 6))),
        lambda c: (c.frame(2, 2, 14, 14), c.frame(5, 5, 11, 11), *[c.line((x, 0.5), (x, 2)) for x in (5, 8, 11)],
                   *[c.line((x, 14), (x, 15.5)) for x in (5, 8, 11)]),
        lambda c: (c.frame(1, 4, 15, 12), c.disc(5, 8, 1.5), c.line((9, 7), (13, 7)), c.line((9, 9), (13, 9))),
        lambda c: (c.frame(5, 1, 11, 15), c.ring(8, 10, 1.8), c.disc(8, 4.5, 0.8)),
        lambda c: (c.line((6, 1), (6, 5)), c.line((10, 1), (10, 5)), c.line((3, 5), (13, 5), (13, 8), (10, 11),
                                                                          (6, 11), (3, 8), closed=True),
                   c.line((8, 11), (8, 15))),
        lambda c: (c.frame(1, 1, 15, 15), c.ring(8, 8, 4), c.disc(8, 8, 1)),
        lambda c: (c.frame(1, 2, 15, 8), c.frame(1, 10, 15, 15), c.disc(4, 5, 0.8), c.disc(4, 12.5, 0.8)),
        lambda c: c.line((4, 4), (12, 11), (8, 15), (8, 1), (12, 5), (4, 12)),
        lambda c: (c.line((1, 7), (15, 7)), c.frame(4, 3, 12, 7), c.line((5, 7), (3, 15)), c.line((11, 7), (13, 15))),
    ]
    return m


def _connect():
    # signal strength: filled bars up to the level, outlines above it
    m = [lambda c, n=n: [c.box(1 + 3.7 * i, 12 - 3.5 * i, 3.5 + 3.7 * i, 15) if i < n else
                          c.frame(1.7 + 3.7 * i, 12.7 - 3.5 * i, 2.8 + 3.7 * i, 14.3) for i in range(4)]
         for n in range(1, 5)]
    for n in range(1, 4):
        def draw(c, n=n):
            c.disc(8, 13.5, 1.4)
            for i in range(n):
                c.arc(8, 14, 4 + 4 * i, 225, 315)
        m.append(draw)
    m += [
        lambda c: (c.ring(3, 8, 2), c.ring(13, 3, 2), c.ring(13, 13, 2), c.line((5, 8), (11, 8)),
                   c.line((13, 5), (13, 11))),
        lambda c: (c.frame(5, 1, 11, 5), c.frame(1, 11, 7, 15), c.frame(9, 11, 15, 15), c.line((8, 5), (8, 8)),
                   c.line((4, 11), (4, 8), (12, 8), (12, 11))),
        lambda c: (c.line((4, 4.5), (12, 11.5), (8, 15), (8, 1), (12, 4.5), (4, 11.5))),
        lambda c: (c.line((9, 1), (4, 9), (12, 7), (7, 15))),
        lambda c: (c.arc(8, 8, 7, 240, 480), c.line((8, 1), (8, 8))),
        lambda c: (c.line((5, 1), (5, 5)), c.line((11, 1), (11, 5)), c.frame(3, 5, 13, 10),
                   c.line((8, 10), (8, 15))),
        lambda c: (c.arc(5, 8, 4, 90, 270), c.arc(11, 8, 4, -90, 90), c.line((5, 4), (7, 4)), c.line((5, 12), (7, 12)),
                   c.line((9, 4), (11, 4)), c.line((9, 12), (11, 12)), c.line((5, 8), (11, 8))),
        lambda c: (c.arc(8, 8, 3, 0, 360), c.arc(8, 8, 6.5, 200, 340), c.arc(8, 8, 6.5, 20, 160)),
        lambda c: (c.line((2, 11), (5, 11)), c.arc(7, 9, 4.5, 160, 380), c.line((11.2, 10.5), (14, 11)),
                   c.line((3, 14), (13, 14))),
        lambda c: (c.arc(8, 9, 4, 120, 420), c.line((8, 1), (8, 6))),
        lambda c: (c.frame(1, 1, 15, 15), c.line((4, 11), (7, 8), (9, 10), (12, 5))),
        lambda c: (c.frame(1, 1, 15, 15), c.line((4, 6), (12, 6)), c.line((4, 10), (12, 10)),
                   c.disc(6, 6, 1.3), c.disc(10, 10, 1.3)),
        lambda c: (c.ring(8, 8, 7.5), c.line((5, 5), (11, 11)), c.line((8, 3), (8, 13))),
        lambda c: (c.arc(8, 8, 6, 0, 360), c.ring(8, 8, 2.5), c.line((8, 0.5), (8, 3)), c.line((8, 13), (8, 15.5)),
                   c.line((0.5, 8), (3, 8)), c.line((13, 8), (15.5, 8))),
    ]
    return m


THEMES = {
    "arrows": _arrows(), "shapes": _shapes(), "media": _media(), "documents": _documents(),
    "window": _windows(), "text": _text(), "people": _people(), "time": _time(), "places": _places(),
    "tools": _tools(), "devices": _devices(), "connect": _connect(),
}

# Badges, drawn in the lower-right corner when a theme has more symbols than motifs.
BADGES = (
    lambda c: (c.line((8, 2), (8, 14)), c.line((2, 8), (14, 8))),
    lambda c: c.line((2, 8), (14, 8)),
    lambda c: c.line((2, 8.5), (6.5, 13), (14, 3.5)),
    lambda c: (c.line((3, 3), (13, 13)), c.line((13, 3), (3, 13))),
    lambda c: c.disc(8, 8, 5.5),
    lambda c: c.ring(8, 8, 5),
    lambda c: (c.line((8, 14), (8, 2)), c.line((3, 7), (8, 2), (13, 7))),
    lambda c: (c.line((8, 2), (8, 14)), c.line((3, 9), (8, 14), (13, 9))),
    lambda c: (c.line((2, 8), (14, 8)), c.line((9, 3), (14, 8), (9, 13))),
    lambda c: (c.line((8, 2), (8, 9.5)), c.disc(8, 13.5, 1.6)),
    lambda c: c.fill((8, 1), (15, 8), (8, 15), (1, 8)),
    lambda c: (c.line((5, 2), (5, 14)), c.line((11, 2), (11, 14))),
)


def design(theme, index):
    """The shapes of the index-th glyph of a theme: the motif alone, then motif and badge."""
    motifs = THEMES[theme]
    n = len(motifs)
    badge = index // n
    if badge > len(BADGES):
        raise ValueError("theme %s has room for %d glyphs" % (theme, n * (len(BADGES) + 1)))
    c = Canvas(2, 2, 16)
    if badge == 0:
        motifs[index % n](c)
    else:
        motifs[index % n](c.sub(0, 0, 11.5))
        BADGES[badge - 1](c.sub(11, 11, 5.5))
    return c.shapes


def outline_points(shapes, em):
    """Contours (points in font units with y up, curved) oriented for the non-zero rule."""
    unit = em / GRID
    contours = []
    for pts, is_hole, curved in shapes:
        q = []
        for x, y in pts:
            p = (int(round(x * unit)), int(round((GRID - y) * unit)))
            if not q or q[-1] != p:
                q.append(p)
        if len(q) > 1 and q[0] == q[-1]:
            q.pop()
        if len(q) < 3:
            continue
        area = sum(q[i][0] * q[(i + 1) % len(q)][1] - q[(i + 1) % len(q)][0] * q[i][1] for i in range(len(q)))
        if area == 0:
            continue
        # TrueType: filled contours run clockwise (negative area with y up), holes the other way
        if (area > 0) != is_hole:
            q.reverse()
        contours.append((q, curved))
    return contours
