"""Shared drawing kit for Wobi's pictures: one ink, one palette, one line style.

Every generator builds its SVGs from these helpers so the whole game looks
drawn by one hand: thick soft dark outlines, flat fills with a light top-down
gradient, round joins and a white gloss on raised things.
"""

import math

INK = "#2a1f33"          # the one outline colour
CREAM = "#fff6e0"        # light text and highlights
FONT = "DejaVu Sans"

# One palette per world: sky/top, middle, ground/deep, accent, and a light
# "paper" tone used for panels where dark title text sits.
WORLDS = {
    1: dict(name="Desert", sky="#fbe6b0", mid="#f0c477", deep="#d99a4e",
            accent="#6f9e4c", paper="#fff3d6", dark="#8a5a2b"),
    2: dict(name="West", sky="#f6c9a2", mid="#d7784f", deep="#a2452f",
            accent="#e9b04a", paper="#fbe7d2", dark="#6e2c20"),
    3: dict(name="Industrial", sky="#c9d0d8", mid="#8d98a5", deep="#59646f",
            accent="#e7a33a", paper="#eef1f4", dark="#363e47"),
    4: dict(name="Air", sky="#a9defa", mid="#6ec0ee", deep="#3d8fd0",
            accent="#ffffff", paper="#eef9ff", dark="#245c93"),
    5: dict(name="Rocks", sky="#3b3550", mid="#2a263a", deep="#17151f",
            accent="#5fd6c9", paper="#4a4463", dark="#0d0c12"),
    6: dict(name="Woods", sky="#cfe8b4", mid="#79b45a", deep="#3f7a3a",
            accent="#8a5a33", paper="#f1f8e6", dark="#24482a"),
    7: dict(name="Academic", sky="#f4ecd8", mid="#3c5f4f", deep="#2a4538",
            accent="#b5793f", paper="#fbf6ea", dark="#1b2d25"),
    8: dict(name="Fire", sky="#ffb347", mid="#ef6423", deep="#b22a17",
            accent="#ffe07a", paper="#ffeed6", dark="#4a1710"),
}


class Rng:
    """Small deterministic generator (same numbers on every machine)."""

    def __init__(self, seed):
        self.s = (seed * 2654435761 + 12345) & 0xFFFFFFFF or 1

    def random(self):
        # xorshift32
        s = self.s
        s ^= (s << 13) & 0xFFFFFFFF
        s ^= s >> 17
        s ^= (s << 5) & 0xFFFFFFFF
        self.s = s
        return s / 4294967296.0

    def uniform(self, a, b):
        return a + (b - a) * self.random()

    def randint(self, a, b):
        return a + int(self.random() * (b - a + 1))

    def choice(self, seq):
        return seq[int(self.random() * len(seq))]


def _hex(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def _fmt(rgb):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in rgb)


def mix(a, b, t):
    """Colour between a and b (t = 0 gives a)."""
    ra, rb = _hex(a), _hex(b)
    return _fmt([ra[i] + (rb[i] - ra[i]) * t for i in range(3)])


def lighten(c, t):
    return mix(c, "#ffffff", t)


def darken(c, t):
    return mix(c, "#000000", t)


def n(v):
    """Compact number for SVG text."""
    if isinstance(v, int):
        return str(v)
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        if isinstance(v, float):
            v = n(v)
        out.append('%s="%s"' % (k, v))
    return " ".join(out)


class Svg:
    """An SVG document being built: defs and body kept apart."""

    def __init__(self, w, h, vw=None, vh=None):
        self.w, self.h = w, h
        self.vw, self.vh = vw or w, vh or h
        self.defs = []
        self.body = []
        self._ids = 0

    def uid(self, prefix="d"):
        self._ids += 1
        return "%s%d" % (prefix, self._ids)

    def add(self, s):
        self.body.append(s)
        return self

    def define(self, s):
        self.defs.append(s)

    # Paint servers ---------------------------------------------------------
    def vgrad(self, top, bottom, stops=None):
        gid = self.uid("g")
        stops = stops or [(0, top), (1, bottom)]
        st = "".join('<stop offset="%s" stop-color="%s"/>' % (n(o), c) for o, c in stops)
        self.define('<linearGradient id="%s" x1="0" y1="0" x2="0" y2="1">%s</linearGradient>' % (gid, st))
        return "url(#%s)" % gid

    def hgrad(self, left, right, stops=None):
        gid = self.uid("g")
        stops = stops or [(0, left), (1, right)]
        st = "".join('<stop offset="%s" stop-color="%s"/>' % (n(o), c) for o, c in stops)
        self.define('<linearGradient id="%s" x1="0" y1="0" x2="1" y2="0">%s</linearGradient>' % (gid, st))
        return "url(#%s)" % gid

    def rgrad(self, inner, outer, cx=0.5, cy=0.5, r=0.5, stops=None, fx=None, fy=None):
        gid = self.uid("g")
        stops = stops or [(0, inner), (1, outer)]
        st = "".join(
            '<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (
                n(s[0]), s[1], n(s[2] if len(s) > 2 else 1)) for s in stops)
        f = ""
        if fx is not None:
            f = ' fx="%s" fy="%s"' % (n(fx), n(fy))
        self.define('<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s>%s</radialGradient>' % (
            gid, n(cx), n(cy), n(r), f, st))
        return "url(#%s)" % gid

    def soft(self, base):
        """The house fill: the colour with a light top and a slightly deeper foot."""
        return self.vgrad(lighten(base, 0.28), darken(base, 0.06))

    def clip(self, inner):
        cid = self.uid("c")
        self.define('<clipPath id="%s">%s</clipPath>' % (cid, inner))
        return "url(#%s)" % cid

    def mask(self, inner, x="0", y="0", w="100%", h="100%"):
        mid = self.uid("m")
        self.define('<mask id="%s" maskUnits="userSpaceOnUse" x="%s" y="%s" width="%s" height="%s">%s</mask>' % (
            mid, x, y, w, h, inner))
        return "url(#%s)" % mid

    def blur(self, sd):
        fid = self.uid("f")
        self.define('<filter id="%s" x="-50%%" y="-50%%" width="200%%" height="200%%">'
                    '<feGaussianBlur stdDeviation="%s"/></filter>' % (fid, n(sd)))
        return "url(#%s)" % fid

    def noise(self, freq, octaves, seed, rgb, alpha_scale=1.0, alpha_bias=0.0, kind="fractalNoise"):
        """Filter that paints turbulence in one colour; alpha from the noise."""
        fid = self.uid("f")
        r, g, b = [v / 255.0 for v in _hex(rgb)]
        if isinstance(freq, tuple):
            freq = "%s %s" % (n(freq[0]), n(freq[1]))
        else:
            freq = n(freq)
        self.define(
            '<filter id="%s" x="0" y="0" width="100%%" height="100%%" filterUnits="userSpaceOnUse">'
            '<feTurbulence type="%s" baseFrequency="%s" numOctaves="%d" seed="%d" stitchTiles="stitch"/>'
            '<feColorMatrix type="matrix" values="0 0 0 0 %s  0 0 0 0 %s  0 0 0 0 %s  %s 0 0 0 %s"/>'
            '</filter>' % (fid, kind, freq, octaves, seed, n(r), n(g), n(b), n(alpha_scale), n(alpha_bias)))
        return "url(#%s)" % fid

    def render(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %s %s">\n'
                '<defs>%s</defs>\n%s\n</svg>\n' % (
                    self.w, self.h, n(self.vw), n(self.vh), "\n".join(self.defs), "\n".join(self.body)))


# Shapes in the house style ------------------------------------------------

def outlined(tag, fill, sw=3, stroke=INK, extra=""):
    """Any element in the house line style (round joins, ink outline)."""
    return '<%s fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"%s/>' % (
        tag, fill, stroke, n(sw), (" " + extra) if extra else "")


def circle(cx, cy, r, fill, sw=3, stroke=INK, extra=""):
    return outlined('circle cx="%s" cy="%s" r="%s"' % (n(cx), n(cy), n(r)), fill, sw, stroke, extra)


def ellipse(cx, cy, rx, ry, fill, sw=3, stroke=INK, extra=""):
    return outlined('ellipse cx="%s" cy="%s" rx="%s" ry="%s"' % (n(cx), n(cy), n(rx), n(ry)), fill, sw, stroke, extra)


def rrect(x, y, w, h, r, fill, sw=3, stroke=INK, extra=""):
    return outlined('rect x="%s" y="%s" width="%s" height="%s" rx="%s"' % (n(x), n(y), n(w), n(h), n(r)),
                    fill, sw, stroke, extra)


def path(d, fill, sw=3, stroke=INK, extra=""):
    return outlined('path d="%s"' % d, fill, sw, stroke, extra)


def poly(points, fill, sw=3, stroke=INK, closed=True, extra=""):
    pts = " ".join("%s,%s" % (n(x), n(y)) for x, y in points)
    return outlined('%s points="%s"' % ("polygon" if closed else "polyline", pts), fill, sw, stroke, extra)


def line(x1, y1, x2, y2, sw=3, stroke=INK, extra=""):
    return ('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s" stroke-linecap="round"%s/>'
            % (n(x1), n(y1), n(x2), n(y2), stroke, n(sw), (" " + extra) if extra else ""))


def gloss(cx, cy, rx, ry, opacity=0.4, rot=-25):
    """White shine on the upper left of a raised shape."""
    return ('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#ffffff" opacity="%s" transform="rotate(%s %s %s)"/>'
            % (n(cx), n(cy), n(rx), n(ry), n(opacity), n(rot), n(cx), n(cy)))


def group(inner, transform=None, opacity=None, extra=""):
    a = []
    if transform:
        a.append('transform="%s"' % transform)
    if opacity is not None:
        a.append('opacity="%s"' % n(opacity))
    if extra:
        a.append(extra)
    return "<g %s>%s</g>" % (" ".join(a), inner if isinstance(inner, str) else "".join(inner))


def arena_edges(svg, w, h, haze, mark, margin=34):
    """A boss arena's edges, whose lethal walls lie beyond the screen: a
    haze deepening towards each edge, chevrons in it pointing out at the
    walls. Nothing deadly is drawn on screen."""
    def fade(x1, y1, x2, y2):
        gid = svg.uid("g")
        svg.define('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s">'
                   '<stop offset="0" stop-color="%s" stop-opacity="0.95"/>'
                   '<stop offset="0.45" stop-color="%s" stop-opacity="0.4"/>'
                   '<stop offset="1" stop-color="%s" stop-opacity="0"/></linearGradient>' % (
                       gid, n(x1), n(y1), n(x2), n(y2), haze, haze, haze))
        return "url(#%s)" % gid

    out = ['<rect x="0" y="0" width="%d" height="%d" fill="%s"/>' % (w, margin, fade(0, 0, 0, margin)),
           '<rect x="0" y="%d" width="%d" height="%d" fill="%s"/>' % (h - margin, w, margin,
                                                                    fade(0, h, 0, h - margin)),
           '<rect x="0" y="0" width="%d" height="%d" fill="%s"/>' % (margin, h, fade(0, 0, margin, 0)),
           '<rect x="%d" y="0" width="%d" height="%d" fill="%s"/>' % (w - margin, margin, h,
                                                                    fade(w, 0, w - margin, 0))]
    marks = []
    for x in range(40, w - 30, 40):
        marks.append(poly([(x - 8, 18), (x, 8), (x + 8, 18)], "none", 3.2, mark, closed=False))
        marks.append(poly([(x - 8, h - 18), (x, h - 8), (x + 8, h - 18)], "none", 3.2, mark, closed=False))
    for y in range(40, h - 30, 40):
        marks.append(poly([(18, y - 8), (8, y), (18, y + 8)], "none", 3.2, mark, closed=False))
        marks.append(poly([(w - 18, y - 8), (w - 8, y), (w - 18, y + 8)], "none", 3.2, mark, closed=False))
    out.append(group("".join(marks), opacity=0.85))
    return "".join(out)


def text(x, y, s, size, fill=CREAM, stroke=INK, sw=None, weight="bold", anchor="middle", extra=""):
    """Label text in DejaVu Sans with a soft ink outline behind the fill."""
    s = s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
    if sw is None:
        sw = max(2.0, size * 0.16)
    st = ""
    if stroke and sw > 0:
        st = ' stroke="%s" stroke-width="%s" stroke-linejoin="round" paint-order="stroke"' % (stroke, n(sw))
    return ('<text x="%s" y="%s" font-family="%s" font-weight="%s" font-size="%s" text-anchor="%s" fill="%s"%s%s>%s</text>'
            % (n(x), n(y), FONT, weight, n(size), anchor, fill, st, (" " + extra) if extra else "", s))


def star_points(cx, cy, r1, r2, k=5, rot=-90):
    pts = []
    for i in range(2 * k):
        a = math.radians(rot + i * 180.0 / k)
        r = r1 if i % 2 == 0 else r2
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def blob_path(cx, cy, r, rng, bumps=9, wobble=0.12):
    """A soft closed blob (rocks, bushes, clouds) as a smooth path."""
    pts = []
    for i in range(bumps):
        a = 2 * math.pi * i / bumps
        rr = r * (1 + rng.uniform(-wobble, wobble))
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return smooth_closed(pts)


def smooth_closed(pts, t=0.5):
    """Closed Catmull-Rom curve through the points, as cubic Beziers."""
    m = len(pts)
    d = "M%s,%s" % (n(pts[0][0]), n(pts[0][1]))
    for i in range(m):
        p0, p1, p2, p3 = pts[(i - 1) % m], pts[i], pts[(i + 1) % m], pts[(i + 2) % m]
        c1 = (p1[0] + (p2[0] - p0[0]) * t / 3, p1[1] + (p2[1] - p0[1]) * t / 3)
        c2 = (p2[0] - (p3[0] - p1[0]) * t / 3, p2[1] - (p3[1] - p1[1]) * t / 3)
        d += " C%s,%s %s,%s %s,%s" % (n(c1[0]), n(c1[1]), n(c2[0]), n(c2[1]), n(p2[0]), n(p2[1]))
    return d + " Z"


def smooth_open(pts, t=0.5):
    """Open Catmull-Rom curve through the points."""
    m = len(pts)
    d = "M%s,%s" % (n(pts[0][0]), n(pts[0][1]))
    for i in range(m - 1):
        p0 = pts[max(i - 1, 0)]
        p1, p2 = pts[i], pts[i + 1]
        p3 = pts[min(i + 2, m - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) * t / 3, p1[1] + (p2[1] - p0[1]) * t / 3)
        c2 = (p2[0] - (p3[0] - p1[0]) * t / 3, p2[1] - (p3[1] - p1[1]) * t / 3)
        d += " C%s,%s %s,%s %s,%s" % (n(c1[0]), n(c1[1]), n(c2[0]), n(c2[1]), n(p2[0]), n(p2[1]))
    return d


def ridge(points, bottom, w):
    """Closed silhouette: a smooth skyline through points, down to `bottom`."""
    d = smooth_open(points)
    return d + " L%s,%s L%s,%s Z" % (n(points[-1][0]), n(bottom), n(points[0][0]), n(bottom))


def button(svg, x, y, w, h, label, base, size=None, r=None, sw=3):
    """A raised pill button with its label drawn in."""
    r = h / 2.0 if r is None else r
    size = size or h * 0.46
    out = []
    # drop shadow, body, lower rim, gloss band
    out.append(rrect(x + 1, y + 3, w - 2, h - 2, r, INK, 0, extra='opacity="0.35"'))
    out.append(rrect(x + sw / 2, y + sw / 2, w - sw, h - sw, r, darken(base, 0.18), sw))
    out.append(rrect(x + sw / 2, y + sw / 2, w - sw, h - sw - h * 0.12, r, svg.soft(base), sw))
    out.append(rrect(x + w * 0.1, y + h * 0.14, w * 0.8, h * 0.22, h * 0.11, "#ffffff", 0, extra='opacity="0.35"'))
    out.append(text(x + w / 2.0, y + h * 0.5 + size * 0.32, label, size, CREAM, INK, size * 0.2))
    return "".join(out)
