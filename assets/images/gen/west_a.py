"""West world art, first set: the dirt roads of levels 11, 12, 13, 17 and 18
with their outline images, the three cacti, the turning star, the swinging
rail with its tracing layer, the wagon wheel, the wheels' two ramps and the
lever hint of level 13.

A road is a list of strokes (a smooth centre line through points, and a
width) in screen points, drawn on a 320 x 480 canvas centred on the screen,
so a canvas pixel is a screen point. The drawn picture and its outline come
from the same strokes: the sensor is exactly the dirt the player sees.
"""

import math

from wobi_svg import (INK, Svg, Rng, circle, ellipse, path, poly, rrect, line, gloss, group, text,
                      smooth_open, star_points, lighten, darken, mix, n)
from desert import sample, stroke, arrow, finger, panel, caption

W, H = 320, 480
EDGE = 3
DIRT = "#d98a5a"
DIRT_DEEP = "#b5603b"
RIM = "#8e3f27"
RUT = "#9a4a2e"

# Level number -> strokes. Points are screen points.
ROADS = {
    11: [
        # down the creek bed past the lone cactus, up to the bank by the flower
        ([(26, 115), (86, 120), (128, 160), (140, 232), (166, 292), (226, 314), (280, 296), (304, 254),
          (294, 212)], 58),
    ],
    12: [
        # round the star's left side, where its points sweep past the road's inner edge
        ([(160, 413), (105, 400), (66, 338), (40, 244), (64, 150), (116, 88), (150, 46), (159, 22)], 52),
    ],
    13: [
        # from the start up to the rail's foot, and down to the lever
        ([(160, 214), (164, 264), (172, 318), (204, 346), (236, 352)], 56),
    ],
    17: [
        # out of the wheels' drop along the bottom, up the right side where
        # they fly across, and back left above the upper ramp
        ([(28, 360), (70, 398), (140, 410), (210, 402), (268, 360), (292, 290), (292, 214), (262, 156),
          (206, 118), (150, 92), (118, 80)], 50),
    ],
    18: [
        # up past the tall cactus, over the hidden trip, round the bend to the flower
        ([(55, 446), (95, 395), (115, 322), (108, 265), (100, 200), (110, 140), (160, 96), (220, 72),
          (276, 62)], 46),
        # the bend in the road where the hero can take cover
        ([(108, 265), (150, 300), (205, 305)], 44),
    ],
}


# The road picture and its outline -------------------------------------------------

def road_svg(level):
    strokes = ROADS[level]
    svg = Svg(W, H)
    rng = Rng(1100 + level)
    curves = [(smooth_open(p), w, p) for p, w in strokes]
    out = [stroke(d, w + 2 * EDGE + 4, INK, 'opacity="0.2" transform="translate(0 4)"') for d, w, _ in curves]
    out += [stroke(d, w + 2 * EDGE, INK) for d, w, _ in curves]
    out += [stroke(d, w, RIM) for d, w, _ in curves]
    dirt = svg.vgrad(lighten(DIRT, 0.18), DIRT_DEEP)
    out += [stroke(d, w - 5, dirt) for d, w, _ in curves]
    # a mask, not a clip path: a clip would take the curve's fill, not its stroke
    inside = svg.mask("".join(stroke(d, w - 5, "#ffffff") for d, w, _ in curves))
    grain = svg.noise(0.9, 2, 80 + level, "#ffe2c4", 1.2, -0.5)
    body = ['<rect width="%d" height="%d" filter="%s" opacity="0.6"/>' % (W, H, grain)]
    for d, w, pts in curves:
        # two wheel ruts along the road
        for side in (-1, 1):
            off = side * w * 0.2
            rut = sample(pts, 4)
            shifted = []
            for i, (x, y) in enumerate(rut):
                j, k = min(i + 1, len(rut) - 1), max(i - 1, 0)
                tx, ty = rut[j][0] - rut[k][0], rut[j][1] - rut[k][1]
                ln = math.hypot(tx, ty) or 1
                shifted.append((x - ty / ln * off, y + tx / ln * off))
            body.append(stroke(smooth_open(shifted[::2] + [shifted[-1]]), 3.2, RUT, 'opacity="0.45"'))
        for x, y in sample(pts, 10):
            if rng.random() > 0.5:
                continue
            r = rng.uniform(1.0, 2.4)
            body.append(ellipse(x + rng.uniform(-0.4, 0.4) * (w - 14), y + rng.uniform(-0.4, 0.4) * (w - 14),
                                r * 1.3, r, darken(DIRT, 0.35), 0,
                                extra='opacity="%s"' % n(rng.uniform(0.3, 0.7))))
    out.append(group(body, extra='mask="%s"' % inside))
    # tufts of dry grass on the verge
    for d, w, pts in curves:
        spots = sample(pts, 27)
        for i in range(1, len(spots) - 1):
            if rng.random() > 0.45:
                continue
            x, y = spots[i]
            tx, ty = spots[i + 1][0] - spots[i - 1][0], spots[i + 1][1] - spots[i - 1][1]
            ln = math.hypot(tx, ty) or 1
            side = rng.choice((-1, 1))
            ex, ey = x - ty / ln * side * (w / 2.0 - 2), y + tx / ln * side * (w / 2.0 - 2)
            blades = "".join(line(ex, ey, ex + dx, ey - 6 - abs(dx) * 0.3, 1.6, "#c9a23f")
                             for dx in (-4, -1.5, 1.5, 4))
            out.append(blades)
    svg.add("".join(out))
    return svg.render()


def road_outline_svg(level):
    """Opaque exactly where the road is drawn, ink edge included."""
    svg = Svg(W, H)
    svg.add("".join(stroke(smooth_open(p), w + 2 * EDGE, "#000000") for p, w in ROADS[level]))
    return svg.render()


# Cacti -----------------------------------------------------------------------------

CACTUS_GREEN = "#5f9e4a"


def _ribs(x, y0, y1, sp, out):
    for dx in (-sp, 0, sp):
        out.append(line(x + dx, y0, x + dx, y1, 1.2, darken(CACTUS_GREEN, 0.3), 'opacity="0.7"'))


def _spines(svg_out, pts, rng):
    for x, y in pts:
        a = rng.uniform(0, math.pi)
        svg_out.append(line(x - math.cos(a) * 2.2, y - math.sin(a) * 2.2, x + math.cos(a) * 2.2,
                            y + math.sin(a) * 2.2, 0.9, "#fff4d8"))


def cactus1_svg():
    """A saguaro with two arms raised (60 x 80)."""
    svg = Svg(60, 80)
    g = svg.soft(CACTUS_GREEN)
    rng = Rng(11)
    out = [
        path("M8,44 Q8,30 13,30 Q18,30 18,38 L18,48 Q18,54 24,54 L24,62 Q8,62 8,44 Z", g, 2.4),
        path("M52,34 Q52,20 47,20 Q42,20 42,28 L42,46 Q42,52 36,52 L36,60 Q52,60 52,34 Z", g, 2.4),
        path("M21,78 L21,14 Q21,3 30,3 Q39,3 39,14 L39,78 Z", g, 2.6),
    ]
    _ribs(30, 10, 76, 4.5, out)
    _spines(out, [(23, 20), (37, 26), (24, 40), (36, 50), (23, 62), (37, 70), (12, 38), (48, 27)], rng)
    out.append(gloss(26, 16, 2.5, 7, 0.45, 0))
    out.append(ellipse(30, 3.5, 3.5, 2.2, "#ff7aa8", 1.4))
    svg.add("".join(out))
    return svg.render()


def cactus2_svg():
    """A squat barrel cactus with a flower on top (56 x 56)."""
    svg = Svg(56, 56)
    g = svg.soft(mix(CACTUS_GREEN, "#3f8a6a", 0.4))
    rng = Rng(12)
    out = [path("M6,40 Q3,14 28,8 Q53,14 50,40 Q48,54 28,54 Q8,54 6,40 Z", g, 2.6)]
    for dx in (-14, -7, 0, 7, 14):
        out.append(path("M%s,12 Q%s,32 %s,52" % (n(28 + dx * 0.6), n(28 + dx * 1.15), n(28 + dx * 0.75)),
                        "none", 1.2, darken(CACTUS_GREEN, 0.35)))
    _spines(out, [(14, 24), (22, 18), (34, 18), (42, 24), (12, 38), (44, 38), (20, 44), (36, 44), (28, 30)], rng)
    out.append(gloss(18, 22, 4, 8, 0.4, 20))
    for a in range(0, 360, 72):
        r = math.radians(a)
        out.append(ellipse(28 + math.cos(r) * 4, 8 + math.sin(r) * 3, 3.4, 2.2, "#ffcf4a", 1.2))
    out.append(circle(28, 8, 2, "#e86a2c", 0.8))
    svg.add("".join(out))
    return svg.render()


def cactus3_svg():
    """A tall column cactus with one small arm (35 x 100)."""
    svg = Svg(35, 100)
    g = svg.soft(mix(CACTUS_GREEN, "#7aa83d", 0.3))
    rng = Rng(13)
    out = [
        path("M26,54 Q32,54 32,46 L32,35 Q32,29 28.5,29 Q25,29 25,35 L25,48 Z", g, 2.2),
        path("M8,98 L8,14 Q8,4 16.5,4 Q25,4 25,14 L25,98 Z", g, 2.6),
    ]
    _ribs(16.5, 10, 96, 3.6, out)
    _spines(out, [(10, 20), (23, 31), (10, 46), (23, 60), (10, 73), (23, 86), (30, 40)], rng)
    out.append(gloss(13, 21, 2, 8, 0.45, 0))
    svg.add("".join(out))
    return svg.render()


# The star of level 12 -----------------------------------------------------------------

def star_svg():
    """A sheriff's star with ball tips, 164 x 164, turning about its centre;
    its tips sweep to 80 from the centre."""
    svg = Svg(164, 164)
    c = 82
    out = [poly(star_points(c, c, 68, 30, 5), svg.soft("#f2b632"), 3)]
    for k in range(5):
        a = math.radians(-90 + k * 72)
        out.append(circle(c + math.cos(a) * 71, c + math.sin(a) * 71, 9, svg.soft("#f2b632"), 2.6))
    out.append(poly(star_points(c, c, 46, 21, 5), "none", 1.8, darken("#f2b632", 0.35)))
    out.append(circle(c, c, 17, svg.soft("#e8453c"), 2.6))
    out.append(gloss(c - 18, c - 24, 12, 5, 0.45, -30))
    svg.add("".join(out))
    return svg.render()


# The rail of level 13: it turns about the middle of its foot ---------------------------

TRACK_W, TRACK_H = 44, 128


def track_svg():
    svg = Svg(TRACK_W, TRACK_H)
    wood = svg.soft("#a8683c")
    out = []
    for y in range(8, TRACK_H - 2, 14):
        out.append(rrect(2, y, TRACK_W - 4, 8, 2, wood, 2))
    steel = svg.soft("#b9c0c8")
    for x in (9, TRACK_W - 15):
        out.append(rrect(x, 1, 6, TRACK_H - 2, 2.5, steel, 2))
    out.append(rrect(TRACK_W / 2.0 - 5, TRACK_H - 9, 10, 8, 3, svg.soft("#6e2c20"), 2))
    svg.add("".join(out))
    return svg.render()


def track_outline_svg():
    """The whole rail, sleepers and rails, as one block."""
    svg = Svg(TRACK_W, TRACK_H)
    svg.add(rrect(1, 1, TRACK_W - 2, TRACK_H - 2, 3, "#000000", 0))
    return svg.render()


def instruction6_svg():
    """Level 13: touch the lever, the rail swings over for five seconds."""
    svg = Svg(W, H)
    out = [panel(svg, 14, 400, 214, 66)]
    out.append(caption(121, 428, "Touch the lever!", 17))
    out.append(caption(121, 452, "The rail swings over for 5 s", 12))
    out.append(arrow(250, 410, -40, 0.7, "#e8453c"))
    # a curved arrow beside the rail's top: the way it swings
    out.append(path("M226,84 Q160,40 96,80", "none", 5, "#ffffff", 'stroke-dasharray="8 6" opacity="0.85"'))
    out.append(arrow(94, 82, 150, 0.6, "#ffffff"))
    svg.add("".join(out))
    return svg.render()


# The wheels of level 17 and the ramps they roll down ---------------------------------

def wagon_wheel_svg():
    """A wagon wheel, 54 x 54: iron tyre, felloes, twelve spokes, hub."""
    svg = Svg(54, 54)
    c = 27
    wood = "#b5733e"
    out = [circle(c, c, 25.5, "#4a3a3a", 2)]
    out.append(circle(c, c, 21.5, svg.soft(wood), 2))
    out.append(circle(c, c, 17, "none", 1.6, darken(wood, 0.4)))
    for k in range(12):
        a = math.radians(k * 30)
        out.append(line(c + math.cos(a) * 5, c + math.sin(a) * 5, c + math.cos(a) * 17, c + math.sin(a) * 17,
                        3.2, INK))
        out.append(line(c + math.cos(a) * 5, c + math.sin(a) * 5, c + math.cos(a) * 17, c + math.sin(a) * 17,
                        1.6, lighten(wood, 0.2)))
    for k in range(6):
        a = math.radians(k * 60 + 15)
        out.append(circle(c + math.cos(a) * 23.5, c + math.sin(a) * 23.5, 1.1, "#d7d2c8", 0))
    out.append(circle(c, c, 6, svg.soft("#6e4a30"), 2))
    out.append(circle(c, c, 2.2, "#2a1f33", 0))
    out.append(gloss(c - 8, c - 12, 7, 2.5, 0.35, -30))
    svg.add("".join(out))
    return svg.render()


def barbed_beam(svg, x0, y0, x1, y1, thick, seed):
    """A log wrapped in barbed wire from (x0, y0) to (x1, y1), in canvas
    pixels; everything drawn lies within thick / 2 + 4 of the line."""
    rng = Rng(seed)
    ln = math.hypot(x1 - x0, y1 - y0)
    ang = math.degrees(math.atan2(y1 - y0, x1 - x0))
    wood = svg.soft("#9a5a34")
    out = [rrect(0, -thick / 2.0, ln, thick, thick / 2.0, wood, 2.6)]
    for k in range(int(ln // 26)):
        x = 10 + k * 26 + rng.uniform(-3, 3)
        out.append(line(x, -thick / 2.0 + 3, x + 6, thick / 2.0 - 3, 1.2, darken("#9a5a34", 0.35)))
    # the wire: a zigzag with barbs
    pts = []
    for k in range(int(ln // 9) + 1):
        pts.append((min(k * 9, ln), (-1) ** k * (thick / 2.0 - 1)))
    out.append(poly(pts, "none", 1.6, "#5c5f66", closed=False))
    for x, y in pts[1:-1:2]:
        out.append(line(x - 3, y - 3, x + 3, y + 3, 1.4, "#3b3e44"))
        out.append(line(x - 3, y + 3, x + 3, y - 3, 1.4, "#3b3e44"))
    out.append(rrect(2, -thick / 2.0 + 2, ln - 4, 3, 1.5, "#ffffff", 0, extra='opacity="0.3"'))
    return group("".join(out), transform="translate(%s %s) rotate(%s)" % (n(x0), n(y0), n(ang)))


# Screen points of the ramps: the upper one catches the wheels under their
# drop and rolls them right; they leap off the lower one's top end and fly
# out across the road's right-hand climb.
RAMP_UPPER = ((-16, 170), (152, 226))
RAMP_LOWER = ((236, 262), (112, 320))


def ramp_svg(ends, centre, size, seed):
    """A ramp on a canvas of `size` drawn centred on `centre`."""
    w, h = size
    svg = Svg(w, h)
    dx, dy = centre[0] - w / 2.0, centre[1] - h / 2.0
    (ax, ay), (bx, by) = ends
    svg.add(barbed_beam(svg, ax - dx, ay - dy, bx - dx, by - dy, 14, seed))
    return svg.render()


IMAGES = {}
for _lvl in ROADS:
    IMAGES["Images/lvlImages/lvl%d.png" % _lvl] = (lambda k=_lvl: road_svg(k))
    IMAGES["Images/lvlImages/lvl%dUL.png" % _lvl] = (lambda k=_lvl: road_outline_svg(k))
IMAGES["Images/lvlImages/bar/West/cactus1.png"] = cactus1_svg
IMAGES["Images/lvlImages/bar/West/cactus2.png"] = cactus2_svg
IMAGES["Images/lvlImages/bar/West/cactus3.png"] = cactus3_svg
IMAGES["Images/lvlImages/bar/West/star.png"] = star_svg
IMAGES["Images/lvlImages/bar/West/track.png"] = track_svg
IMAGES["Images/lvlImages/bar/West/trackUlay.png"] = track_outline_svg
IMAGES["Images/lvlImages/bar/Desert/instruction6.png"] = instruction6_svg
IMAGES["Images/lvlImages/bar/West/wagonWheel.png"] = wagon_wheel_svg
IMAGES["Images/lvlImages/bar/West/lvl33Platform.png"] = lambda: ramp_svg(RAMP_LOWER, (180, 260), (160, 140), 17)
IMAGES["Images/lvlImages/bar/West/lvl33Platform2.png"] = lambda: ramp_svg(RAMP_UPPER, (160, 240), (356, 140), 18)
