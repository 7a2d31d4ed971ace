"""West world art, second set: the roads of levels 14, 15, 16 and 19 with
their outlines, the thrown bottle, the dynamite and powder-keg sheets, the
barrel and the Gunslinger's hat.

The roads are drawn by the world's one road painter (west_a); this module
only gives their strokes. A piece centred at (160, 240 - k) is drawn on its
canvas k points lower.
"""

import math

from wobi_svg import INK, CREAM, Svg, Rng, circle, ellipse, path, poly, rrect, line, gloss, group, lighten, darken, mix, n
import west_a

# Level number -> (canvas offset in y, strokes in screen points).
ROADS = {
    14: (15, [
        # down through the bar room, where the bottles fly, along the floor below
        # their reach and back up to the flower; the two climbs stand far enough
        # apart that no hero bridges them
        ([(22, 166), (30, 240), (36, 310), (50, 372), (86, 418), (132, 434), (172, 418), (188, 370), (186, 300),
          (180, 230), (168, 160), (150, 108), (118, 74), (88, 54), (68, 44)], 54),
    ]),
    15: (0, [
        # over the cactus and round by the right, where the sticks come down;
        # the way back runs high enough over the start that the hero cannot
        # reach across from one to the other
        ([(50, 205), (66, 262), (110, 292), (172, 276), (232, 290), (276, 262), (284, 200), (246, 150),
          (180, 122), (116, 92), (66, 72), (36, 70)], 50),
    ]),
    16: (0, [
        # up the right half in long zigzags, clear of the keg's fuse at the left
        ([(268, 454), (184, 424), (116, 374), (128, 312), (212, 282), (264, 228), (234, 172), (164, 144),
          (148, 98), (206, 72), (276, 70)], 48),
    ]),
    19: (15, [
        # along the street, then up the side alley in long bends
        ([(240, 340), (190, 374), (130, 378), (84, 350), (62, 296), (66, 236), (96, 190), (112, 140),
          (90, 96), (60, 66), (44, 38)], 46),
    ]),
}

for _lvl, (_dy, _strokes) in ROADS.items():
    west_a.ROADS[_lvl] = [([(x, y + _dy) for x, y in pts], w) for pts, w in _strokes]


# The bottle -------------------------------------------------------------------------

def bottle_svg():
    """A whisky bottle, neck up (16 x 50)."""
    svg = Svg(16, 50)
    glass = svg.hgrad("#3f7a3a", "#2c5a2f", [(0, "#6fae5a"), (0.45, "#3f7a3a"), (1, "#24482a")])
    out = [path("M6,2 L10,2 L10,15 Q14,19 14,25 L14,46 Q14,48.5 12,48.5 L4,48.5 Q2,48.5 2,46 L2,25 "
                "Q2,19 6,15 Z", glass, 1.6),
           rrect(5.5, 1, 5, 4, 1, "#8a5a33", 1.2),
           rrect(3.5, 28, 9, 11, 1.5, "#f3e2b8", 1.1),
           line(5, 32, 11, 32, 0.9, "#8e3f27"), line(5, 35, 10, 35, 0.9, "#8e3f27"),
           line(4.2, 22, 4.2, 44, 1.2, "#ffffff", 'opacity="0.45"')]
    svg.add("".join(out))
    return svg.render()


# Sprite sheets: frames in rows, left to right -------------------------------------

def _sheet(cols, fw, fh, frames, draw):
    rows = (len(frames) + cols - 1) // cols
    svg = Svg(cols * fw, rows * fh)
    out = []
    for i, f in enumerate(frames):
        x, y = (i % cols) * fw, (i // cols) * fh
        out.append(group(draw(svg, f), transform="translate(%d %d)" % (x, y)))
    svg.add("".join(out))
    return svg.render()


def _burst(svg, cx, cy, r, rng, k=12):
    """A cartoon blast: ragged flame star, hot core, a few sparks."""
    pts = []
    for i in range(2 * k):
        a = math.pi * i / k + rng.uniform(-0.08, 0.08)
        rr = r * (1.0 if i % 2 == 0 else rng.uniform(0.62, 0.74))
        pts.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr))
    out = [poly(pts, svg.rgrad("#fff2a8", "#e8453c", stops=[(0, "#fffbe0"), (0.45, "#ffd34a"), (1, "#ef6423")]), 3)]
    inner = [(cx + (x - cx) * 0.55, cy + (y - cy) * 0.55) for x, y in pts]
    out.append(poly(inner, "#fff6c8", 0))
    for i in range(8):
        a = rng.uniform(0, 2 * math.pi)
        d = r * rng.uniform(0.95, 1.12)
        out.append(circle(cx + math.cos(a) * d, cy + math.sin(a) * d, rng.uniform(2, 4), "#ffd34a", 1.4))
    return out


def _smoke(cx, cy, r, alpha, rng):
    out = []
    for i in range(7):
        a = 2 * math.pi * i / 7 + rng.uniform(-0.3, 0.3)
        d = r * 0.55
        out.append(circle(cx + math.cos(a) * d, cy + math.sin(a) * d * 0.8, r * rng.uniform(0.38, 0.5),
                          mix("#8d8a94", "#d9d4da", rng.random()), 0, extra='opacity="%s"' % n(alpha)))
    return out


DYN_W, DYN_H = 144, 143
DYN_FUSE = 20  # frames with a burning fuse; the blast follows


def dynamite_frame(svg, f):
    rng = Rng(4500 + f)
    cx, cy = DYN_W / 2.0, DYN_H / 2.0 + 8
    out = []
    if f <= DYN_FUSE:
        red = svg.hgrad("#e8453c", "#a2302a", [(0, "#b52d26"), (0.35, "#f06a4f"), (1, "#8e2420")])
        # three sticks bound together
        for dx in (-11, 0, 11):
            out.append(rrect(cx + dx - 6, cy - 26, 12, 52, 4, red, 2.2))
        out.append(rrect(cx - 19, cy - 6, 38, 8, 2, "#e9d3a0", 2))
        out.append(gloss(cx - 3, cy - 16, 1.6, 7, 0.5, 0))
        # the fuse burns down towards the sticks
        left = 1.0 - (f - 1) / float(DYN_FUSE)
        fuse = [(cx, cy - 26), (cx + 6, cy - 36), (cx + 2, cy - 46), (cx + 10, cy - 56), (cx + 18, cy - 60)]
        m = max(2, int(round(1 + left * (len(fuse) - 1))))
        pts = fuse[:m]
        tip = pts[-1]
        if m < len(fuse):
            t = 1 + left * (len(fuse) - 1) - (m - 1)
            nx = fuse[m - 1][0] + (fuse[m][0] - fuse[m - 1][0]) * t
            ny = fuse[m - 1][1] + (fuse[m][1] - fuse[m - 1][1]) * t
            pts = pts + [(nx, ny)]
            tip = (nx, ny)
        out.append(poly(pts, "none", 2.6, INK, closed=False))
        out.append(poly(pts, "none", 1.2, "#c9a23f", closed=False))
        flick = 5 + (f % 3) * 1.5
        out.append(poly([(tip[0] + math.cos(a) * (flick if k % 2 == 0 else flick * 0.45),
                          tip[1] + math.sin(a) * (flick if k % 2 == 0 else flick * 0.45))
                         for k, a in enumerate([i * math.pi / 5 for i in range(10)])], "#ffd34a", 1.2))
        out.append(circle(tip[0], tip[1], 2, "#fffbe0", 0))
    elif f <= 24:
        # the blast fills the 60-point kill circle
        r = (38, 54, 62, 64)[f - DYN_FUSE - 1]
        out += _burst(svg, cx, cy - 6, r, rng)
    else:
        k = f - 24
        out += _smoke(cx, cy - 6 - k * 3, 30 + k * 3, max(0.1, 0.75 - k * 0.08), rng)
    return out


def dynamite_sheet_svg():
    return _sheet(8, DYN_W, DYN_H, list(range(1, 33)), dynamite_frame)


KEG_W, KEG_H = 518, 786
# The frame is centred at (50, 200) on the screen: frame point = screen + (209, 193).
KEG_DX, KEG_DY = 209, 193
KEG_AT = (44, 418)          # the keg, screen points (bottom left corner)
KEG_FUSE = [(14, 30), (26, 90), (12, 150), (28, 214), (14, 276), (30, 338), (40, 380)]
KEG_BURN = 22               # frames of fuse; the 23rd is the blast


def _along(pts, t):
    """The point a fraction t along a polyline, and the part up to it."""
    segs = [math.hypot(b[0] - a[0], b[1] - a[1]) for a, b in zip(pts, pts[1:])]
    goal = t * sum(segs)
    done = [pts[0]]
    for (a, b), s in zip(zip(pts, pts[1:]), segs):
        if goal <= s:
            u = goal / s if s else 0
            p = (a[0] + (b[0] - a[0]) * u, a[1] + (b[1] - a[1]) * u)
            return p, done + [p]
        goal -= s
        done.append(b)
    return pts[-1], done


def keg_frame(svg, f):
    rng = Rng(4600 + f)
    kx, ky = KEG_AT[0] + KEG_DX, KEG_AT[1] + KEG_DY
    fuse = [(x + KEG_DX, y + KEG_DY) for x, y in KEG_FUSE]
    out = []
    if f <= KEG_BURN:
        # the fuse burns from its far end (top) down to the keg
        t = (f - 1) / float(KEG_BURN)
        spark, burnt = _along(fuse, t)
        rest = [spark] + [p for p in fuse if fuse.index(p) >= len(burnt) - 1][1:]
        out.append(poly(burnt, "none", 2.2, "#6b6470", closed=False, extra='opacity="0.6" stroke-dasharray="3 4"'))
        out.append(poly(rest, "none", 4.2, INK, closed=False))
        out.append(poly(rest, "none", 2.2, "#e2b86a", closed=False))
        wood = svg.hgrad("#a8683c", "#6e3d22", [(0, "#7a4526"), (0.4, "#c98b52"), (1, "#643620")])
        body = [(kx - 30, ky - 40), (kx, ky - 50), (kx + 30, ky - 40), (kx + 38, ky),
                (kx + 30, ky + 42), (kx, ky + 52), (kx - 30, ky + 42), (kx - 38, ky)]
        out.append(path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % tuple(
            n(v) for p in body + body[:1] for v in p), wood, 3))
        for dy in (-24, 28):
            out.append(path("M%s,%s Q%s,%s %s,%s" % (n(kx - 34), n(ky + dy), n(kx), n(ky + dy + 9), n(kx + 34),
                                                    n(ky + dy)), "none", 4, "#4a4750"))
        out.append(ellipse(kx, ky + 2, 17, 12, "#fbe7d2", 2))
        out.append('<text x="%s" y="%s" font-family="DejaVu Sans" font-weight="bold" font-size="13" '
                   'text-anchor="middle" fill="#a2302a">TNT</text>' % (n(kx), n(ky + 7)))
        out.append(gloss(kx - 16, ky - 22, 4, 12, 0.35, 0))
        flick = 9 + (f % 3) * 2
        out.append(poly([(spark[0] + math.cos(i * math.pi / 6) * (flick if i % 2 == 0 else flick * 0.4),
                          spark[1] + math.sin(i * math.pi / 6) * (flick if i % 2 == 0 else flick * 0.4))
                         for i in range(12)], "#ffd34a", 1.6))
        out.append(circle(spark[0], spark[1], 3, "#fffbe0", 0))
    elif f == KEG_BURN + 1:
        out += _burst(svg, kx, ky - 10, 150, rng, 14)
    else:
        k = f - KEG_BURN - 1
        out += _smoke(kx, ky - 30 - k * 20, 110 + k * 12, max(0.15, 0.8 - k * 0.15), rng)
    return out


def keg_sheet_svg():
    # Seven frames a row keeps the sheet within 4096 pixels each way.
    return _sheet(7, KEG_W, KEG_H, list(range(1, 28)), keg_frame)


# The Gunslinger's arena ------------------------------------------------------------

def barrel_svg():
    """A banded wooden barrel standing up (53 x 73)."""
    svg = Svg(53, 73)
    wood = svg.hgrad("#a8683c", "#6e3d22", [(0, "#7a4526"), (0.4, "#c98b52"), (1, "#643620")])
    out = [path("M8,4 Q26.5,0 45,4 Q52,36.5 45,69 Q26.5,73 8,69 Q1,36.5 8,4 Z", wood, 2.6)]
    for x in (17, 26.5, 36):
        out.append(path("M%s,4 Q%s,36.5 %s,69" % (n(x), n(x + (x - 26.5) * 0.35), n(x)), "none", 1.1,
                        darken("#a8683c", 0.4)))
    for y, bulge in ((14, 2.5), (59, 2.5)):
        out.append(path("M%s,%s Q26.5,%s %s,%s" % (n(4.5 - bulge * 0.4), n(y), n(y + 4), n(48.5 + bulge * 0.4), n(y)),
                        "none", 4, "#4a4750"))
    out.append(ellipse(26.5, 5, 18, 3, darken("#a8683c", 0.2), 1.6))
    out.append(gloss(15, 28, 2.5, 12, 0.35, 0))
    svg.add("".join(out))
    return svg.render()


def hat_svg():
    """The Gunslinger's black hat, sitting on the top half of its canvas so
    the twin's face shows below it (101 x 104)."""
    svg = Svg(101, 104)
    felt = svg.soft("#3a2c3f")
    out = [ellipse(50.5, 40, 48, 12, felt, 2.6),
           path("M26,40 Q24,14 36,8 Q50.5,16 65,8 Q77,14 75,40 Q50.5,48 26,40 Z", felt, 2.6),
           path("M27,34 Q50.5,42 74,34 L74.6,39 Q50.5,47 26.4,39 Z", "#a2302a", 1.4),
           path("M36,10 Q50.5,18 65,10", "none", 1.4, lighten("#3a2c3f", 0.3)),
           gloss(36, 20, 3, 8, 0.3, 10),
           poly([(50.5, 33), (52, 36.5), (55.5, 36.5), (52.8, 38.6), (53.8, 42), (50.5, 40), (47.2, 42),
                 (48.2, 38.6), (45.5, 36.5), (49, 36.5)], "#e9b04a", 1)]
    svg.add("".join(out))
    return svg.render()


IMAGES = {}
for _lvl in ROADS:
    IMAGES["Images/lvlImages/lvl%d.png" % _lvl] = (lambda k=_lvl: west_a.road_svg(k))
    IMAGES["Images/lvlImages/lvl%dUL.png" % _lvl] = (lambda k=_lvl: west_a.road_outline_svg(k))
IMAGES["Images/lvlImages/bar/West/bottle.png"] = bottle_svg
IMAGES["Images/lvlImages/bar/West/dynamiteSprite.png"] = dynamite_sheet_svg
IMAGES["Images/lvlImages/bar/West/kegSprite.png"] = keg_sheet_svg
IMAGES["Images/lvlImages/bar/West/barrel.png"] = barrel_svg
IMAGES["Images/lvlImages/bar/West/hat.png"] = hat_svg
