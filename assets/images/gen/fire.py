"""The Fire world's level art: the temple paths of levels 71 to 79 with
their outline images, and the fire pot sheet.

A path is a list of strokes (a smooth centre line and a width) in screen
points, drawn like the Desert trails: the picture and its outline come from
the same strokes, so the outline is opaque exactly where the stone is.
"""

import math

from desert import sample, stroke
from wobi_svg import (INK, WORLDS, Svg, Rng, circle, ellipse, path, poly, rrect, group, smooth_open, lighten,
                      smooth_closed, star_points, darken, n)

W, H = 320, 480
EDGE = 3
PAL = WORLDS[8]
STONE = "#8a6f63"
STONE_TOP = "#b59a88"
RIM = "#4a2c24"
LAVA = PAL["mid"]
GLOW = PAL["accent"]

# Level number -> strokes (centre line, width), screen points.
PATHS = {
    71: [
        # temple stairs: a landing under each pot, and a climb past its foot to the next
        ([(36, 396), (70, 414), (130, 418), (184, 406), (210, 364), (240, 340), (274, 322),
          (292, 286), (292, 200), (298, 120), (306, 62)], 46),
    ],
    76: [
        # down the mountain side in switchbacks, past the rocks at the edges
        ([(24, 90), (110, 116), (158, 186), (134, 262), (168, 346), (228, 402), (276, 420)], 46),
    ],
    78: [
        # along the top, round the right, then past each hidden trap on its safe side
        ([(46, 32), (140, 42), (240, 56), (294, 98), (282, 160), (236, 214), (188, 256), (192, 322),
          (236, 382), (278, 428), (296, 446)], 46),
    ],
    75: [
        # down from the start, left along a run that climbs to pass close under the trip and
        # round a broad turn at the far left, then out towards the wall and back to the flower;
        # every two stretches lie further apart than the hero is wide, so no stepping across
        # the inside of a turn (past the trip, or past the bend towards the wall)
        ([(206, 52), (208, 100), (202, 146), (180, 174), (146, 180), (110, 164), (76, 152), (32, 170),
          (14, 214), (32, 258), (76, 276), (118, 298), (162, 304), (206, 322), (224, 366), (206, 410),
          (162, 428), (122, 428)], 46),
    ],
    72: [
        # along the floor and over a hump under the turning bar's hub, which only the bar's
        # ends sweep: the floor on either side is room to dodge the fireballs in
        ([(14, 428), (46, 426), (96, 420), (124, 400), (147, 380), (170, 400), (198, 420), (248, 424)], 46),
    ],
    79: [
        # up through the fire line at the left, over it and down again at the right
        ([(72, 346), (70, 250), (84, 168), (160, 140), (236, 166), (248, 250), (244, 340)], 46),
    ],
    73: [
        # away from under the boulder along the top, down the middle past the trap, out to the flower
        ([(22, 66), (100, 58), (190, 66), (236, 120), (222, 196), (196, 252), (206, 300), (252, 352),
          (290, 398)], 46),
    ],
    74: [
        # up the left lane beside the lower pot, out under the upper left pot's column and
        # back over the top to the flower: the climb beside the stone runs through that column
        ([(54, 424), (56, 340), (80, 288), (114, 246), (116, 200), (96, 170), (70, 158), (40, 146),
          (20, 140)], 46),
    ],
    77: [
        # up to the lever, round and down through the three rows of the gate, out to the flower
        ([(58, 128), (96, 84), (132, 66), (182, 104), (214, 176), (200, 250), (166, 287), (132, 322),
          (100, 368), (70, 402)], 46),
    ],
}


# Paths ------------------------------------------------------------------------------

def cracks(pts, w, rng):
    """Glowing seams across the stone, like steps cut in it."""
    out = []
    spots = sample(pts, 16)
    for i in range(1, len(spots) - 1):
        (x0, y0), (x1, y1) = spots[i - 1], spots[i + 1]
        tx, ty = x1 - x0, y1 - y0
        ln = math.hypot(tx, ty) or 1
        nx, ny = -ty / ln, tx / ln
        x, y = spots[i]
        h = w / 2.0 - 3
        out.append('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="2.2" '
                   'stroke-linecap="round" opacity="%s"/>' %
                   (n(x - nx * h), n(y - ny * h), n(x + nx * h), n(y + ny * h), darken(STONE, 0.35),
                    n(rng.uniform(0.45, 0.8))))
        if rng.random() < 0.35:
            off = rng.uniform(-0.3, 0.3) * w
            out.append(ellipse(x + nx * off, y + ny * off, rng.uniform(2, 4), rng.uniform(1.2, 2.2),
                               GLOW, 0, extra='opacity="0.7"'))
    return out


def path_svg(level):
    strokes = PATHS[level]
    svg = Svg(W, H)
    rng = Rng(7100 + level)
    curves = [(smooth_open(p), w, p) for p, w in strokes]
    out = [stroke(d, w + 2 * EDGE + 6, LAVA, 'opacity="0.35"') for d, w, _ in curves]
    out += [stroke(d, w + 2 * EDGE, INK) for d, w, _ in curves]
    out += [stroke(d, w, RIM) for d, w, _ in curves]
    out += [stroke(d, w - 6, STONE) for d, w, _ in curves]
    out += [stroke(d, w - 16, STONE_TOP, 'opacity="0.55"') for d, w, _ in curves]
    # seams and grain kept on the stone by a mask (a clip path would take each
    # curve's fill, not its stroke, and speckle the space inside a bend)
    inside = svg.mask("".join(stroke(d, w - 6, "#ffffff") for d, w, _ in curves))
    grain = svg.noise(0.7, 2, 80 + level, "#2a1410", 1.2, -0.5)
    body = ['<rect width="%d" height="%d" filter="%s" opacity="0.45"/>' % (W, H, grain)]
    for d, w, pts in curves:
        body += cracks(pts, w, rng)
    out.append(group(body, extra='mask="%s"' % inside))
    svg.add("".join(out))
    return svg.render()


def path_outline_svg(level):
    svg = Svg(W, H)
    svg.add("".join(stroke(smooth_open(p), w + 2 * EDGE, "#000000") for p, w in PATHS[level]))
    return svg.render()


# The fire pot ---------------------------------------------------------------------------

POT_W, POT_H, POT_FRAMES = 73, 257, 20


def flame_shape(cx, base, height, width, sway):
    """A tongue of flame standing on `base`, `height` tall."""
    top = base - height
    return ('M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z' %
            (n(cx - width / 2), n(base),
             n(cx - width * 0.7), n(base - height * 0.45), n(cx + sway - width * 0.25), n(top + height * 0.3),
             n(cx + sway), n(top),
             n(cx + sway + width * 0.3), n(top + height * 0.35), n(cx + width * 0.7), n(base - height * 0.45),
             n(cx + width / 2), n(base)))


def pot_frame(svg, k):
    """Frame k (0-based): 0-3 the pilot flicker, 3-18 the blaze rising and
    dying, 19 the pot cold."""
    x0 = k * POT_W
    cx = x0 + POT_W / 2.0
    base = POT_H - 40
    out = []
    if k < 3:
        height, width = 16 + 4 * (k % 2), 14
    elif k < 19:
        t = (k - 3) / 15.0
        # quick rise, long burn, short fade
        rise = min(1.0, t / 0.2) if t < 0.8 else max(0.15, (1.0 - t) / 0.2)
        height, width = 20 + rise * (base - 8), 22 + rise * 42
    else:
        height, width = 0, 0
    if height:
        sway = (-4, 3, -2, 4, -3)[k % 5]
        out.append(path(flame_shape(cx, base + 4, height, width, sway), svg.vgrad(GLOW, PAL["deep"]), 2,
                        stroke=darken(PAL["deep"], 0.2), extra='opacity="0.95"'))
        out.append(path(flame_shape(cx, base + 2, height * 0.7, width * 0.6, -sway * 0.5),
                        svg.vgrad("#fff6c8", LAVA), 0))
        out.append(path(flame_shape(cx, base, height * 0.35, width * 0.3, sway * 0.3), "#fffbe8", 0,
                        extra='opacity="0.9"'))
    # the pot: a squat bronze bowl on a foot
    bowl = ('M%s %s L%s %s Q%s %s %s %s Q%s %s %s %s Z' %
            (n(x0 + 7), n(base), n(x0 + POT_W - 7), n(base), n(x0 + POT_W - 9), n(base + 28), n(cx), n(base + 30),
             n(x0 + 9), n(base + 28), n(x0 + 7), n(base)))
    out.append(rrect(cx - 14, base + 26, 28, 12, 3, svg.soft(darken(PAL["dark"], -0.1)), 2.5))
    out.append(path(bowl, svg.soft("#b8742e"), 3))
    out.append(rrect(x0 + 4, base - 5, POT_W - 8, 9, 4, svg.soft("#d99a4e"), 2.5))
    out.append(circle(cx, base + 15, 4, GLOW, 1.5))
    return "".join(out)


def fire_pot_sheet_svg():
    svg = Svg(POT_W * POT_FRAMES, POT_H)
    svg.add("".join(pot_frame(svg, k) for k in range(POT_FRAMES)))
    return svg.render()


IMAGES = {}
for _lvl in PATHS:
    IMAGES["Images/lvlImages/lvl%d.png" % _lvl] = (lambda k=_lvl: path_svg(k))
    IMAGES["Images/lvlImages/lvl%dUL.png" % _lvl] = (lambda k=_lvl: path_outline_svg(k))

# Rocks, the volcano and its eruption ---------------------------------------------------

def boulder_svg(w=95, h=75):
    svg = Svg(w, h)
    rng = Rng(7301)
    pts = []
    for k in range(11):
        a = 2 * math.pi * k / 11
        r = rng.uniform(0.86, 1.0)
        pts.append((w / 2.0 + math.cos(a) * (w / 2.0 - 3) * r, h / 2.0 + math.sin(a) * (h / 2.0 - 3) * r))
    out = [path(smooth_closed(pts), svg.soft("#7a5a4c"), 3)]
    for _ in range(5):
        x, y = rng.uniform(w * 0.25, w * 0.75), rng.uniform(h * 0.3, h * 0.75)
        out.append(ellipse(x, y, rng.uniform(3, 7), rng.uniform(2, 4), darken("#7a5a4c", 0.3), 0,
                           extra='opacity="0.6"'))
    out.append(ellipse(w * 0.38, h * 0.3, w * 0.18, h * 0.1, "#ffffff", 0, extra='opacity="0.25"'))
    svg.add("".join(out))
    return svg.render()


VOLC_W, VOLC_H = 337, 480


def volcano_frame(svg, k):
    x0 = k * VOLC_W
    cx = x0 + VOLC_W / 2.0
    out = []
    cone = 'M%s 480 L%s 250 L%s 250 L%s 480 Z' % (n(x0 + 10), n(cx - 38), n(cx + 38), n(x0 + VOLC_W - 10))
    out.append(path(cone, svg.vgrad(darken(PAL["dark"], -0.3), PAL["dark"]), 3))
    # lava rising in the crater and running down, more each frame
    depth = 20 + 45 * k
    lava = 'M%s 250 L%s 250 L%s %s L%s %s Z' % (n(cx - 38), n(cx + 38), n(cx + 20), n(250 + depth),
                                               n(cx - 24), n(250 + depth * 0.8))
    out.append(path(lava, svg.vgrad(GLOW, LAVA), 0))
    for j in range(k + 1):
        r = 24 + 10 * j
        out.append(circle(cx + (j % 2 * 2 - 1) * 8 * j, 220 - 40 * j, r, "#5a4a48", 0,
                          extra='opacity="%s"' % n(0.5 - 0.08 * j)))
    return "".join(out)


def volcano_sheet_svg():
    svg = Svg(VOLC_W * 4, VOLC_H)
    svg.add("".join(volcano_frame(svg, k) for k in range(4)))
    return svg.render()


def kaboom_svg(size=300):
    svg = Svg(size, size)
    c = size / 2.0
    out = [poly(star_points(c, c, c - 4, c * 0.55, 14), svg.rgrad(GLOW, PAL["deep"]), 4),
           poly(star_points(c, c, c * 0.62, c * 0.35, 11, -70), svg.rgrad("#fffbe8", LAVA), 0)]
    svg.add("".join(out))
    return svg.render()


SLIDE = [(-6, 164), (128, 110), (134, 136), (-6, 194)]


def slide_svg():
    """A stone chute under the boulder's drop, tipping it off to the left."""
    svg = Svg(W, H)
    svg.add(path("M%s Z" % " L".join("%s %s" % (n(x), n(y)) for x, y in SLIDE), svg.soft("#8a6f63"), 3))
    svg.add(path("M%s %s L%s %s" % (n(0), n(170), n(124), n(119)), "none", 2, stroke=lighten("#8a6f63", 0.35)))
    return svg.render()


def spear_svg(w=14, h=96):
    """A spear pointing up: an iron head on a wooden shaft."""
    svg = Svg(w, h)
    c = w / 2.0
    out = [rrect(c - 2.5, 26, 5, h - 30, 2, svg.soft("#9a6a3a"), 2),
           path("M%s 2 L%s 30 L%s 24 L%s 30 Z" % (n(c), n(w - 2), n(c), n(2)), svg.soft("#c9ccd4"), 2),
           rrect(c - 4, 28, 8, 5, 1.5, svg.soft(PAL["dark"]), 1.5)]
    svg.add("".join(out))
    return svg.render()


def barrier_frame(svg, k):
    """One frame of the flame bar, 290 x 70: tongues licking up along a bar."""
    x0 = k * 290
    rng = Rng(7200 + k)
    out = [rrect(x0 + 4, 24, 282, 22, 11, svg.vgrad(GLOW, PAL["deep"]), 2, stroke=darken(PAL["deep"], 0.2))]
    for j in range(12):
        cx = x0 + 18 + j * 23 + rng.uniform(-3, 3)
        h = rng.uniform(14, 30)
        out.append(path(flame_shape(cx, 40, h, 16, rng.uniform(-4, 4)), svg.vgrad("#fff6c8", LAVA), 0,
                        extra='opacity="0.9"'))
        out.append(path(flame_shape(cx, 30, -h * 0.6, 12, rng.uniform(-3, 3)), LAVA, 0, extra='opacity="0.7"'))
    out.append(rrect(x0 + 10, 31, 270, 8, 4, "#fffbe8", 0, extra='opacity="0.8"'))
    return "".join(out)


def fire_barrier_sheet_svg():
    svg = Svg(290 * 4, 70)
    svg.add("".join(barrier_frame(svg, k) for k in range(4)))
    return svg.render()


def fireball_sheet_svg():
    """Three frames of a falling fireball, its tail flickering upwards."""
    svg = Svg(23 * 3, 40)
    out = []
    for k in range(3):
        cx = k * 23 + 11.5
        tail = (-2, 2, 0)[k]
        out.append(path("M%s 38 C%s 38 %s 22 %s %s C%s 18 %s 30 %s 38 Z" %
                        (n(cx - 9), n(cx - 12), n(cx - 6), n(cx + tail), n(2 + k), n(cx + 7), n(cx + 12), n(cx + 9)),
                        svg.vgrad(GLOW, PAL["deep"]), 1.5))
        out.append(circle(cx, 29, 8, svg.rgrad("#fffbe8", LAVA), 1.5))
    svg.add("".join(out))
    return svg.render()


def smoosher_svg(w=200, h=480):
    """A wall of temple stone with a spiked, glowing face on its left."""
    svg = Svg(w, h)
    out = [rrect(14, 3, w - 17, h - 6, 6, svg.soft("#6b5248"), 3)]
    for row in range(0, h, 40):
        off = 0 if (row // 40) % 2 else 30
        for col in range(20 + off, w, 60):
            out.append(rrect(col, row + 6, 54, 34, 4, "#7d6256", 1.5, stroke=darken("#6b5248", 0.35)))
    for y in range(12, h - 8, 28):
        out.append(path("M16 %s L2 %s L16 %s Z" % (n(y), n(y + 10), n(y + 20)), svg.soft("#c9ccd4"), 2))
    out.append(rrect(14, 3, 8, h - 6, 3, GLOW, 0, extra='opacity="0.5"'))
    svg.add("".join(out))
    return svg.render()


_BAR = "Images/lvlImages/bar/Fire/"
IMAGES[_BAR + "firePotFull.png"] = fire_pot_sheet_svg
IMAGES[_BAR + "boulder.png"] = boulder_svg
IMAGES[_BAR + "volcanoSprite.png"] = volcano_sheet_svg
IMAGES[_BAR + "kaboom.png"] = kaboom_svg
IMAGES[_BAR + "spear.png"] = spear_svg
IMAGES[_BAR + "fireBall.png"] = fireball_sheet_svg
IMAGES[_BAR + "smoosher.png"] = smoosher_svg
IMAGES[_BAR + "fireBarrier.png"] = fire_barrier_sheet_svg
IMAGES[_BAR + "lvl78Slide.png"] = slide_svg
