"""The Air world's level art: the cloud paths and pieces with their outline
images, the propeller cup (its sheet and the hull its body is traced from),
the spiked flyer (its wing-beat sheet and the still picture its body is
traced from), the spiked ball a lever drops and the windmill rotor.

A cloud path is a list of strokes (a smooth centre line and a width) in
screen points; the picture and its outline come from the same strokes, so
the sensor is exactly the cloud the player sees.
"""

import math

from desert import sample, stroke
from wobi_svg import (INK, WORLDS, Svg, Rng, circle, ellipse, path, poly, rrect, line, group, gloss,
                      smooth_open, lighten, darken, mix, n)

W, H = 320, 480
EDGE = 3
PAL = WORLDS[4]
CLOUD = "#fbfdff"
CLOUD_SHADE = "#d6ebf8"
RIM = PAL["deep"]
METAL = "#9aa6b4"
SPIKE = "#c9ced6"
WING = "#eaf6ff"

# Level number -> strokes (centre line, width), screen points.
CLOUD_PATHS = {
    31: [
        # out to the right, round under the triangle, back across both sweeps to the flower
        ([(225, 109), (268, 150), (286, 230), (250, 278), (180, 262), (118, 232), (92, 182), (60, 150)], 44),
    ],
    39: [
        # along the top ahead of the chaser, down the right side, back in under the first
        # bend and down the last slope to the flower
        ([(65, 75), (113, 56), (200, 52), (252, 62), (268, 130), (262, 181), (200, 188), (165, 206),
          (186, 262), (220, 305), (250, 352)], 44),
    ],
    36: [
        # up from the lower right, between the lower rotors, through the gap of the upper two,
        # over the top to the flower
        ([(295, 428), (290, 350), (220, 300), (190, 186), (204, 96), (120, 46), (30, 52)], 44),
    ],
}


# Level number -> how far above the screen centre its piece stands (the
# canvas is drawn that much lower).
CLOUD_RAISE = {39: 15}


def raised(strokes, level):
    k = CLOUD_RAISE.get(level, 0)
    return [([(x, y + k) for x, y in pts], w) for pts, w in strokes]


# Cloud paths ------------------------------------------------------------------------

def puffs(pts, w, rng, spacing=22):
    """Round billows along both edges, so the band reads as cloud."""
    out = []
    spots = sample(pts, spacing)
    for i in range(1, len(spots) - 1):
        tx, ty = spots[i + 1][0] - spots[i - 1][0], spots[i + 1][1] - spots[i - 1][1]
        ln = math.hypot(tx, ty) or 1
        nx, ny = -ty / ln, tx / ln
        for side in (-1, 1):
            d = w / 2.0 - 7 + rng.uniform(-2, 1)
            out.append((spots[i][0] + nx * side * d, spots[i][1] + ny * side * d, rng.uniform(6, 9)))
    return out


def cloud_path_svg(level):
    strokes = raised(CLOUD_PATHS[level], level)
    svg = Svg(W, H)
    rng = Rng(3100 + level)
    curves = [(smooth_open(p), w, p) for p, w in strokes]
    out = [stroke(d, w + 2 * EDGE + 6, RIM, 'opacity="0.25" transform="translate(0 5)"') for d, w, _ in curves]
    out += [stroke(d, w + 2 * EDGE, INK) for d, w, _ in curves]
    out += [stroke(d, w, CLOUD_SHADE) for d, w, _ in curves]
    clip = svg.clip("".join(stroke(d, w, "#000") for d, w, _ in curves))
    body = []
    for d, w, pts in curves:
        body.append(stroke(d, w - 10, CLOUD, 'transform="translate(0 -3)"'))
        for x, y, r in puffs(pts, w, rng):
            body.append('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (n(x), n(y - 2), n(r), CLOUD))
        # a faint wind line down the middle
        body.append(stroke(d, 2, PAL["mid"], 'opacity="0.45" stroke-dasharray="14 12"'))
    out.append(group(body, extra='clip-path="%s"' % clip))
    svg.add("".join(out))
    return svg.render()


def cloud_outline_svg(level):
    svg = Svg(W, H)
    svg.add("".join(stroke(smooth_open(p), w + 2 * EDGE, "#000000") for p, w in raised(CLOUD_PATHS[level], level)))
    return svg.render()


# Cloud pieces (the carried and fixed copies of levels with moving path) ------------

# Level number -> canvas size; the cloud fills it.
CLOUD_PIECES = {
    33: (112, 46),
    37: (100, 44),
    34: (150, 46),   # the pad the hero waits on for the orbiting cup
    38: (120, 52),   # the cloud by the lever, at the orbit's lower right
}

# Level number -> (x, y, w, h) of the cloud inside its canvas, where it does
# not fill it: level 38's cloud keeps to the left, clear of the lever and its
# base, which stand on the canvas' right and would be hidden under it.
CLOUD_PIECE_SPOT = {38: (0, 0, 64, 52)}


def piece_spot(level):
    w, h = CLOUD_PIECES[level]
    return CLOUD_PIECE_SPOT.get(level, (0, 0, w, h))


def piece_puffs(w, h):
    """Circles (cx, cy, r) whose union is the cloud: a flat base, a domed top."""
    base = h * 0.36
    out = [(base, h - base - 1, base), (w - base, h - base - 1, base)]
    k = 4
    for i in range(k):
        t = (i + 0.5) / k
        r = h * (0.30 + 0.10 * math.sin(t * math.pi))
        out.append((base + (w - 2 * base) * t, h - 1 - r * 1.05 - (h * 0.06) * math.sin(t * math.pi), r))
    return out


def piece_shape(w, h, fill, grow=0):
    puffs_ = piece_puffs(w, h)
    base = h * 0.36
    shapes = ['<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"/>' % (
        n(base - grow), n(h * 0.45 - grow), n(w - 2 * base + 2 * grow), n(h * 0.55 - 1 + grow), n(base * 0.5), fill)]
    shapes += ['<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (n(x), n(y), n(r + grow), fill) for x, y, r in puffs_]
    return "".join(shapes)


def cloud_piece_svg(level):
    x0, y0, w, h = piece_spot(level)
    svg = Svg(*CLOUD_PIECES[level])
    inner = 2.5
    grad = svg.vgrad(CLOUD, CLOUD_SHADE)
    out = [piece_shape(w, h, INK, grow=0)]
    out.append(group([piece_shape(w, h, grad, grow=-inner)]))
    out.append(stroke("M%s %s L%s %s" % (n(w * 0.28), n(h * 0.74), n(w * 0.72), n(h * 0.74)), 2, PAL["mid"],
                      'opacity="0.45" stroke-dasharray="10 8"'))
    out.append(gloss(w * 0.38, h * 0.32, w * 0.12, h * 0.08, 0.7, -10))
    svg.add(group(out, extra='transform="translate(%s %s)"' % (n(x0), n(y0))))
    return svg.render()


def cloud_piece_outline_svg(level):
    x0, y0, w, h = piece_spot(level)
    svg = Svg(*CLOUD_PIECES[level])
    svg.add(group([piece_shape(w, h, "#000000")], extra='transform="translate(%s %s)"' % (n(x0), n(y0))))
    return svg.render()


# The carrier platform ---------------------------------------------------------------

def carrier_frame(x0, turn):
    """One 114 x 27 frame: a riveted deck on two little propellers."""
    out = [rrect(x0 + 4, 3, 106, 12, 5, METAL, 2.5),
           rrect(x0 + 10, 5, 94, 4, 2, lighten(METAL, 0.35), 0)]
    for i in range(7):
        out.append(circle(x0 + 14 + i * 14.3, 11.5, 1.4, darken(METAL, 0.35), 0))
    for px in (x0 + 24, x0 + 90):
        out.append(rrect(px - 3, 14, 6, 6, 1.5, darken(METAL, 0.2), 2))
        half = 16 if turn else 7
        out.append(ellipse(px, 22, half, 3, "#e4574a" if turn else lighten("#e4574a", 0.25), 2))
        out.append(circle(px, 22, 2, INK, 0))
    return "".join(out)


def carrier_sheet_svg():
    svg = Svg(228, 27)
    svg.add(carrier_frame(0, True) + carrier_frame(114, False))
    return svg.render()


def carrier_outline_svg():
    # the deck and the widest blades: what the frames share and more
    svg = Svg(114, 27)
    svg.add(rrect(3, 2, 108, 14, 5, "#000000", 0) + rrect(20, 14, 8, 7, 1, "#000000", 0)
            + rrect(86, 14, 8, 7, 1, "#000000", 0)
            + ellipse(24, 22, 17, 4, "#000000", 0) + ellipse(90, 22, 17, 4, "#000000", 0))
    return svg.render()


# The propeller cup, its cross floor, the dotted platform and the lift shaft ----------

CUP_W, CUP_H = 137, 116
CUP_C = (68.5, 58.0)
# The bowl is a shallow U: short straight walls from the rim down to the
# centre's height, then a half ellipse. Inside and outside: half-width and
# depth below the centre. The rim stands low, 24 above the centre, so a hero
# touching the cross floor (8 above the centre) can sit up out of the bowl.
CUP_IN = (62.0, 46.0)
CUP_OUT = (67.0, 52.0)
CUP_TOP = 34.0


def bowl_path(r, top):
    """The inside of the bowl as one closed shape (its tint)."""
    cx, cy = CUP_C
    rx, ry = r
    return "M%s %s L%s %s A%s %s 0 0 0 %s %s L%s %s Z" % (
        n(cx - rx), n(top), n(cx - rx), n(cy), n(rx), n(ry), n(cx + rx), n(cy), n(cx + rx), n(top))


def cup_hull(fill, sw=3):
    """The bowl's wall as one open U: down the outside, back up the inside.
    Nothing spans the mouth, so the hero can drop in and climb out."""
    cx, cy = CUP_C
    (ox, oy), (ix, iy) = CUP_OUT, CUP_IN
    d = ("M%s %s L%s %s A%s %s 0 0 0 %s %s L%s %s L%s %s L%s %s A%s %s 0 0 1 %s %s L%s %s Z" % (
        n(cx - ox), n(CUP_TOP), n(cx - ox), n(cy), n(ox), n(oy), n(cx + ox), n(cy), n(cx + ox), n(CUP_TOP),
        n(cx + ix), n(CUP_TOP), n(cx + ix), n(cy), n(ix), n(iy), n(cx - ix), n(cy), n(cx - ix), n(CUP_TOP)))
    return path(d, fill, sw)


def cup_frame(x0, wide):
    cx, cy = CUP_C
    out = ['<g transform="translate(%s 0)">' % n(x0)]
    out.append(path(bowl_path(CUP_IN, CUP_TOP), "#dff1fc", 0, extra='opacity="0.55"'))
    out.append(cup_hull("#e98a3b"))
    # a band round the bowl and rivets on it
    band = ((CUP_IN[0] + CUP_OUT[0]) / 2.0, (CUP_IN[1] + CUP_OUT[1]) / 2.0)
    for a in range(200, 341, 28):
        t = math.radians(a - 180)
        out.append(circle(cx + math.cos(t) * band[0], cy + math.sin(t) * band[1], 1.6, darken("#e98a3b", 0.4), 0))
    # a propeller on a short mast on each rim (not part of the hull's outline)
    for side in (-1, 1):
        mx = cx + side * (CUP_IN[0] + CUP_OUT[0]) / 2.0
        out.append(line(mx, CUP_TOP, mx, 5, 2.5))
        half = 4 if wide else 1.5
        out.append(ellipse(mx, 4, half, 2.2, "#f4f7fa", 1.5))
    out.append('</g>')
    return "".join(out)


def propeller_sheet_svg():
    svg = Svg(2 * CUP_W, CUP_H)
    svg.add(cup_frame(0, True) + cup_frame(CUP_W, False))
    return svg.render()


def container_svg():
    svg = Svg(CUP_W, CUP_H)
    svg.add(cup_hull("#000000", 0))
    return svg.render()


def small_cross_svg():
    svg = Svg(40, 40)
    arms = "M15 3 H25 V15 H37 V25 H25 V37 H15 V25 H3 V15 H15 Z"
    svg.add(path(arms, "#ffffff", 2.5) + circle(20, 20, 4, PAL["mid"], 1.5))
    return svg.render()


def dotted_platform_svg(w=120, h=22):
    svg = Svg(w, h)
    out = [rrect(2, 3, w - 4, h - 6, (h - 6) / 2.0, CLOUD_SHADE, 2.5)]
    for i in range(9):
        out.append(circle(12 + i * (w - 24) / 8.0, h / 2.0, 2.2, PAL["deep"], 0))
    svg.add("".join(out))
    return svg.render()


def lift_shaft_svg(w=200, h=300):
    """Two dashed guide rails and pulleys: scenery, not path."""
    svg = Svg(w, h)
    out = []
    for x in (w / 2.0 - 74, w / 2.0 + 74):
        out.append(line(x, 14, x, h - 14, 3, PAL["dark"], 'opacity="0.35" stroke-dasharray="6 8"'))
        out.append(circle(x, 12, 7, METAL, 2.5))
        out.append(circle(x, h - 12, 7, METAL, 2.5))
    svg.add("".join(out))
    return svg.render()


# The spiked flyer -------------------------------------------------------------------

def flyer_body(cx, cy, wing_up, with_wings=True):
    """A spiked ball with little wings; 55 x 48 around (cx, cy)."""
    out = []
    if with_wings:
        lift = -9 if wing_up else 6
        for side in (-1, 1):
            x0 = cx + side * 9
            tip = (cx + side * 26, cy + lift - 4)
            out.append(path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
                n(x0), n(cy - 3), n(cx + side * 20), n(cy + lift - 14), n(tip[0]), n(tip[1]),
                n(cx + side * 19), n(cy + lift + 6), n(x0), n(cy + 5)), WING, 2))
    spikes = []
    for k in range(10):
        a = math.radians(k * 36 + 18)
        spikes += [(cx + math.cos(a - 0.22) * 12, cy + math.sin(a - 0.22) * 12),
                   (cx + math.cos(a) * 20, cy + math.sin(a) * 20),
                   (cx + math.cos(a + 0.22) * 12, cy + math.sin(a + 0.22) * 12)]
    out.append(poly(spikes, SPIKE, 2))
    out.append(circle(cx, cy, 13, METAL, 2.5))
    out.append(circle(cx - 4, cy - 2, 3.2, "#ffffff", 1.5))
    out.append(circle(cx + 4, cy - 2, 3.2, "#ffffff", 1.5))
    out.append(circle(cx - 3.5, cy - 1.5, 1.4, INK, 0))
    out.append(circle(cx + 4.5, cy - 1.5, 1.4, INK, 0))
    out.append(path("M%s %s L%s %s L%s %s" % (n(cx - 6), n(cy - 8), n(cx - 1), n(cy - 5), n(cx - 6), n(cy - 5)),
                    INK, 0))
    out.append(path("M%s %s L%s %s L%s %s" % (n(cx + 7), n(cy - 8), n(cx + 2), n(cy - 5), n(cx + 7), n(cy - 5)),
                    INK, 0))
    out.append(gloss(cx - 4, cy - 7, 5, 2.5, 0.5))
    return "".join(out)


def flyer_sheet_svg():
    svg = Svg(110, 48)
    svg.add(flyer_body(27.5, 26, True) + flyer_body(82.5, 26, False))
    return svg.render()


def flyer_still_svg():
    # the body only: the wings are feathers, the spikes are what hurts
    svg = Svg(55, 48)
    svg.add(flyer_body(27.5, 26, True, with_wings=False))
    return svg.render()


# The spiked ball a lever drops -------------------------------------------------------

SPIKE_BALL = 56


def spike_ball_svg():
    """A heavy spiked ball; its spikes reach 26 points from the centre."""
    c = SPIKE_BALL / 2.0
    svg = Svg(SPIKE_BALL, SPIKE_BALL)
    spikes = []
    for k in range(12):
        a = math.radians(k * 30)
        spikes += [(c + math.cos(a - 0.2) * 17, c + math.sin(a - 0.2) * 17),
                   (c + math.cos(a) * 26, c + math.sin(a) * 26),
                   (c + math.cos(a + 0.2) * 17, c + math.sin(a + 0.2) * 17)]
    out = [poly(spikes, SPIKE, 2), circle(c, c, 18, darken(METAL, 0.15), 2.5),
           circle(c, c, 11, METAL, 0), gloss(c - 6, c - 7, 6, 3.5, 0.5)]
    svg.add("".join(out))
    return svg.render()


# The windmill rotor -----------------------------------------------------------------

def rotor_svg(size=124, blades=3):
    c = size / 2.0
    svg = Svg(size, size)
    grad = svg.vgrad(lighten(PAL["paper"], 0.2), CLOUD_SHADE)
    out = []
    for k in range(blades):
        a = math.radians(k * 360.0 / blades - 90)
        ux, uy = math.cos(a), math.sin(a)
        vx, vy = -uy, ux
        r0, r1 = 12, c - 3
        pts = [(c + ux * r0 + vx * 5, c + uy * r0 + vy * 5),
               (c + ux * r1 + vx * 11, c + uy * r1 + vy * 11),
               (c + ux * (r1 + 1) - vx * 4, c + uy * (r1 + 1) - vy * 4),
               (c + ux * r0 - vx * 5, c + uy * r0 - vy * 5)]
        out.append(poly(pts, grad, 2.5))
        # a stripe near the tip
        s0, s1 = r1 - 14, r1 - 8
        out.append(poly([(c + ux * s0 + vx * 9, c + uy * s0 + vy * 9), (c + ux * s1 + vx * 10, c + uy * s1 + vy * 10),
                         (c + ux * s1 - vx * 4.5, c + uy * s1 - vy * 4.5), (c + ux * s0 - vx * 4.8, c + uy * s0 - vy * 4.8)],
                        "#e4574a", 0))
    out.append(circle(c, c, 13, METAL, 3))
    out.append(circle(c, c, 5, darken(METAL, 0.3), 2))
    out.append(gloss(c - 4, c - 5, 5, 2.5, 0.45))
    svg.add("".join(out))
    return svg.render()


IMAGES = {}
for _lvl in CLOUD_PATHS:
    IMAGES["Images/lvlImages/lvl%d.png" % _lvl] = (lambda k=_lvl: cloud_path_svg(k))
    IMAGES["Images/lvlImages/lvl%dUL.png" % _lvl] = (lambda k=_lvl: cloud_outline_svg(k))

for _lvl in CLOUD_PIECES:
    IMAGES["Images/lvlImages/lvl%d.png" % _lvl] = (lambda k=_lvl: cloud_piece_svg(k))
    IMAGES["Images/lvlImages/lvl%dUL.png" % _lvl] = (lambda k=_lvl: cloud_piece_outline_svg(k))

_BAR = "Images/lvlImages/bar/Air/"
IMAGES["Images/lvlImages/lvl32.png"] = lift_shaft_svg
IMAGES[_BAR + "propeller.png"] = propeller_sheet_svg
IMAGES[_BAR + "container.png"] = container_svg
IMAGES[_BAR + "smlcross.png"] = small_cross_svg
IMAGES[_BAR + "dottedPlatform.png"] = dotted_platform_svg
IMAGES[_BAR + "platform.png"] = carrier_sheet_svg
IMAGES[_BAR + "platformUL.png"] = carrier_outline_svg
IMAGES[_BAR + "spikeFlySprite.png"] = flyer_sheet_svg
IMAGES[_BAR + "spikeFlyImg.png"] = flyer_still_svg
IMAGES[_BAR + "millA.png"] = rotor_svg
IMAGES[_BAR + "smlSpikeBall.png"] = spike_ball_svg
