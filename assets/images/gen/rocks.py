"""The Rocks world's level art: cave floors of levels 41 to 49 with their
outline images, and the cave rocks a to l (no j) that the levels place at
their natural size.

A floor is a list of strokes (a smooth centre line and a width) in screen
points, like the Desert trails: the picture and its outline come from the
same strokes. Rocks are faceted stones that fill their canvas nearly to the
edge, so the traced body is the stone the player sees.
"""

import math

from desert import sample, stroke
from wobi_svg import (INK, WORLDS, Svg, Rng, circle, path, poly, group, gloss, smooth_open,
                      smooth_closed, lighten, darken, mix, n)

W, H = 320, 480
EDGE = 3
PAL = WORLDS[5]
FLOOR = "#8b7f6e"
FLOOR_RIM = "#4d4455"
STONE = "#6f6478"
CRYSTAL = PAL["accent"]

# Level number -> strokes of the cave floor (screen points, centred piece).
FLOORS = {
    41: [
        # down the left wall, under the big boulder, across the middle and out to the flower
        ([(49, 93), (58, 150), (78, 196), (122, 226), (132, 290), (150, 330), (205, 345), (249, 394)], 52),
    ],
    42: [
        # over to the middle and down, with a dead end on the left where the trap lies ...
        ([(47, 134), (100, 152), (114, 214), (150, 244), (180, 270), (208, 316), (249, 394)], 50),
        # ... a short dip that tempts the hero under the loose boulder
        ([(114, 222), (92, 252), (76, 272)], 46),
    ],
    44: [
        # across under the ceiling, round the end of the rock row and down to the flower
        ([(39, 63), (90, 100), (170, 112), (250, 118), (296, 160), (300, 220), (292, 290), (282, 400)], 48),
    ],
    43: [
        # up from the start, across the middle and up the right side to the lever ...
        ([(114, 419), (100, 340), (150, 282), (240, 270), (290, 235), (292, 150), (295, 95), (262, 48),
          (232, 58)], 50),
        # ... over the thrown lever's tip ...
        ([(238, 52), (270, 28), (312, 50), (316, 110), (292, 150)], 44),
        # ... back down the right side to the flower under its rock ...
        ([(290, 235), (285, 330), (280, 401)], 50),
        # ... and a blind alley up the left between the stones
        ([(150, 282), (100, 240), (95, 175)], 44),
    ],
    45: [
        # down past the small stone, over the trip point, out of the blast's reach ...
        ([(286, 102), (250, 150), (200, 200), (150, 240), (190, 272)], 48),
        # ... then back through where the charge lay and the rock stood, and along the floor
        ([(150, 240), (100, 330), (73, 374), (120, 410), (200, 382), (250, 352), (295, 366)], 48),
    ],
    46: [
        # over to the middle, up to the lever at the top left, round under the ceiling stone,
        # down past the big stones on the right and back along the floor where the loose rock lies
        ([(12, 210), (60, 225), (110, 205), (135, 150), (108, 80), (85, 45)], 48),
        ([(135, 150), (200, 140), (225, 200), (230, 290), (215, 370), (196, 430), (120, 428), (46, 418)], 48),
    ],
    48: [
        # under the ceiling to the lever, down between two stones, through the barrier's line
        # and along the floor to the flower
        ([(34, 39), (80, 70), (100, 140), (98, 165), (100, 250), (60, 330), (70, 385), (150, 440),
          (257, 440)], 48),
    ],
    47: [
        # down past the right of the middle stone, over the pickaxe, along the low gallery
        # and up to the flower
        ([(90, 50), (100, 90), (150, 130), (150, 200), (110, 250), (70, 285), (145, 288), (165, 355),
          (210, 356), (265, 375), (295, 441)], 48),
    ],
    49: [
        # over the top, down the right, under the middle stone and back up the left to the flower
        ([(18, 48), (40, 85), (110, 112), (165, 68), (228, 36), (288, 80), (265, 150), (262, 210),
          (262, 290), (215, 335), (160, 358), (125, 300), (95, 262), (55, 238), (22, 223)], 46),
    ],
}

# Floors drawn off the screen centre: level -> the piece's centre shift.
SHIFTS = {46: (0, 20)}

# Letter -> (width, height, seed): the canvas of each cave rock.
ROCKS = {
    "a": (64, 56, 1), "b": (84, 72, 2), "c": (110, 96, 3), "d": (34, 40, 4), "e": (120, 64, 5),
    "f": (84, 104, 6), "g": (150, 130, 7), "h": (92, 88, 8), "i": (56, 76, 9), "k": (100, 80, 10),
    "l": (76, 76, 11),
}


# Floors ----------------------------------------------------------------------------

def strokes(level):
    """The level's strokes in canvas points."""
    kx, ky = SHIFTS.get(level, (0, 0))
    return [([(x - kx, y - ky) for x, y in p], w) for p, w in FLOORS[level]]


def floor_svg(level):
    svg = Svg(W, H)
    rng = Rng(4100 + level)
    curves = [(smooth_open(p), w, p) for p, w in strokes(level)]
    out = [stroke(d, w + 2 * EDGE + 6, "#000000", 'opacity="0.35" transform="translate(0 4)"') for d, w, _ in curves]
    out += [stroke(d, w + 2 * EDGE, INK) for d, w, _ in curves]
    out += [stroke(d, w, FLOOR_RIM) for d, w, _ in curves]
    out += [stroke(d, w - 7, FLOOR) for d, w, _ in curves]
    out += [stroke(d, w - 22, lighten(FLOOR, 0.18), 'opacity="0.7"') for d, w, _ in curves]
    # a mask, not a clip path: a clip takes an open curve's fill, not its stroke
    inside = svg.mask("".join(stroke(d, w - 7, "#ffffff") for d, w, _ in curves))
    grain = svg.noise((0.12, 0.12), 3, 40 + level, "#1c1822", 1.4, -0.5)
    body = ['<rect width="%d" height="%d" filter="%s" opacity="0.45"/>' % (W, H, grain)]
    for _, w, pts in curves:
        # loose pebbles and the odd glinting crystal on the floor
        for x, y in sample(pts, 11)[1:-1]:
            ox, oy = rng.uniform(-w * 0.3, w * 0.3), rng.uniform(-w * 0.3, w * 0.3)
            if rng.random() < 0.15:
                body.append(poly([(x + ox, y + oy - 3), (x + ox + 2, y + oy), (x + ox, y + oy + 3),
                                  (x + ox - 2, y + oy)], CRYSTAL, 0, extra='opacity="0.8"'))
            else:
                body.append(circle(x + ox, y + oy, rng.uniform(1.2, 2.6), darken(FLOOR, 0.3), 0,
                                   extra='opacity="0.7"'))
    out.append(group(body, extra='mask="%s"' % inside))
    svg.add("".join(out))
    return svg.render()


def floor_outline_svg(level):
    svg = Svg(W, H)
    svg.add("".join(stroke(smooth_open(p), w + 2 * EDGE, "#000000") for p, w in strokes(level)))
    return svg.render()


# Rocks -----------------------------------------------------------------------------

def rock_points(w, h, rng, k=11):
    cx, cy = w / 2.0, h / 2.0
    pts = []
    for i in range(k):
        a = 2 * math.pi * (i + rng.uniform(-0.25, 0.25)) / k
        f = rng.uniform(0.86, 1.0)
        pts.append((cx + (w / 2.0 - 2.5) * f * math.cos(a), cy + (h / 2.0 - 2.5) * f * math.sin(a)))
    return pts


def rock_svg(letter):
    w, h, seed = ROCKS[letter]
    svg = Svg(w, h)
    rng = Rng(500 + seed)
    pts = rock_points(w, h, rng)
    cx, cy = w / 2.0, h / 2.0
    base = mix(STONE, "#7b6a5a", rng.uniform(0, 0.6))
    out = [poly(pts, svg.vgrad(lighten(base, 0.25), darken(base, 0.35)), 3)]
    # facets: a lit top face and shaded cuts from the centre out to some corners
    top = [p for p in pts if p[1] < cy]
    if len(top) >= 2:
        face = [(cx + (x - cx) * 0.72, cy + (y - cy) * 0.72 - h * 0.04) for x, y in top]
        out.append(poly([(cx, cy - h * 0.05)] + face, lighten(base, 0.32), 0, extra='opacity="0.55"'))
    for i in range(0, len(pts), 3):
        x, y = pts[i]
        out.append(path("M%s,%s L%s,%s" % (n(cx + (x - cx) * 0.35), n(cy + (y - cy) * 0.35),
                                           n(cx + (x - cx) * 0.85), n(cy + (y - cy) * 0.85)),
                        "none", 1.6, extra='opacity="0.55"'))
    # a few crystals set into the stone
    for _ in range(2):
        x = cx + rng.uniform(-w * 0.22, w * 0.22)
        y = cy + rng.uniform(-h * 0.1, h * 0.25)
        s = min(w, h) * 0.07
        out.append(poly([(x, y - 2 * s), (x + s, y), (x, y + s), (x - s, y)], CRYSTAL, 1.2))
    out.append(gloss(cx - w * 0.18, cy - h * 0.26, w * 0.12, h * 0.05, 0.35))
    svg.add("".join(out))
    return svg.render()


def pickaxe_svg():
    """A miner's pickaxe standing on the end of its handle (its pivot), the
    iron head across the top."""
    w, h = 47, 67
    svg = Svg(w, h)
    c = w / 2.0
    wood = svg.hgrad("#c08a52", "#8a5a2b")
    out = [path("M%s,12 L%s,64 Q%s,66 %s,64 L%s,12 Z" % (n(c - 3.5), n(c - 3), n(c), n(c + 3), n(c + 3.5)), wood, 2.5)]
    for y in (30, 44, 56):
        out.append(path("M%s,%d L%s,%d" % (n(c - 2), y, n(c + 2), y + 2), "none", 1.2, extra='opacity="0.5"'))
    iron = svg.vgrad("#c9cdd4", "#6c7280")
    out.append(path("M3,16 Q10,4 %s,3 Q%s,4 44,16 Q%s,11 %s,12 L%s,17 L%s,17 L%s,12 Q10,11 3,16 Z"
                    % (n(c), n(w - 10), n(w - 10), n(c + 5), n(c + 5), n(c - 5), n(c - 5)), iron, 2.5))
    out.append(gloss(c - 6, 6, 6, 1.6, 0.5, 0))
    svg.add("".join(out))
    return svg.render()


def hat_svg():
    """The Mole's miner's helmet: a round yellow hard hat with a brim and a
    lit lamp on its front, the one thing of the Mole seen in the dark. It is
    cocked over the left of its canvas: before the tap the hat waits at
    (215, 33), where the canvas's right part lies over the HUD's menu plate
    (x 228 on), which must stay clear."""
    w, h = 76, 60
    svg = Svg(w, h)
    shell = svg.vgrad("#ffd65a", "#d99a22")
    out = [path("M6,44 Q6,12 26,11 Q46,12 46,44 Z", shell, 3)]
    out.append(path("M16,15 Q26,10 36,15 L35,40 L17,40 Z", "#ffffff", 0, extra='opacity="0.18"'))
    out.append(path("M1,46 Q26,38 51,46 Q52,53 46,54 Q26,48 6,54 Q0,53 1,46 Z", svg.soft("#c98a1c"), 3))
    # the lamp and its beam of light
    out.append(path("M26,26 L4,3 L48,3 Z", "#fff6c0", 0, extra='opacity="0.35"'))
    out.append(circle(26, 27, 7.5, svg.soft("#8d98a5"), 2.5))
    out.append(circle(26, 27, 4.2, "#fff3a8", 1.5))
    out.append(gloss(18, 20, 5, 2.6, 0.5))
    svg.add(group("".join(out), transform="rotate(-8 26 40)"))
    return svg.render()


IMAGES = {}
for _lvl in FLOORS:
    IMAGES["Images/lvlImages/lvl%d.png" % _lvl] = (lambda k=_lvl: floor_svg(k))
    IMAGES["Images/lvlImages/lvl%dUL.png" % _lvl] = (lambda k=_lvl: floor_outline_svg(k))
IMAGES["Images/lvlImages/bar/Rocks/pickaxe.png"] = pickaxe_svg
IMAGES["Images/lvlImages/bar/Rocks/hat.png"] = hat_svg
for _letter in ROCKS:
    IMAGES["Images/lvlImages/bar/Rocks/%s.png" % _letter] = (lambda k=_letter: rock_svg(k))
