"""The Industrial world's level art: steel walkways of levels 21 to 29 with
their outline images, the turning crosses and the clock hand (each with its
outline), gears, hammers, the saw sheet, smashers, the machine zone, the
Industrialist's hat and his arena's frame (level 30).

A walkway is a list of strokes (a smooth centre line and a width) in screen
points, drawn like the Desert trails: the picture and its outline come from
the same strokes. A piece centred at (160 + kx, 240 + ky) is drawn on its
canvas shifted by (-kx, -ky).
"""

import math

from desert import sample, stroke
from wobi_svg import (INK, WORLDS, Svg, Rng, arena_edges, circle, path, poly, rrect, line, gloss, group,
                      smooth_open, lighten, darken, mix, n)

W, H = 320, 480
EDGE = 3
PAL = WORLDS[3]
STEEL = "#b7c0ca"
STEEL_DEEP = PAL["mid"]
RIM = PAL["deep"]
WARM = PAL["accent"]
RUST = "#b0562c"

# Level number -> (canvas shift (kx, ky) of the piece's centre from the
# screen centre, strokes). Points are screen points.
WALKWAYS = {
    22: ((-1, 0), [
        # a slalom round the upper gear, between the two, round the lower one
        ([(155, 42), (118, 82), (88, 147), (108, 208), (160, 228), (212, 250), (232, 305), (210, 366),
          (155, 415)], 44),
    ]),
    25: ((-1, 0), [
        # close along the big gear's teeth, then out to the flower
        ([(155, 42), (98, 78), (78, 132), (118, 198), (124, 260), (102, 328), (140, 390), (234, 410)], 36),
    ]),
    26: ((0, 0), [
        # over the top, down through the upper saw's lane, along the safe middle, down through the
        # lower lane, along the floor and up to the flower past the lower saw's reach
        ([(30, 100), (40, 58), (130, 42), (230, 48), (258, 100), (258, 190), (230, 240), (110, 246),
          (104, 330), (116, 430), (220, 440), (300, 430), (296, 352)], 44),
    ]),
    27: ((0, 0), [
        # down into the machine, along its belt under the two smashers, out to the flower
        ([(73, 100), (73, 260), (223, 260), (255, 325), (267, 372)], 48),
    ]),
    29: ((0, 0), [
        # down between the two wheels and up to the lever ...
        ([(59, 214), (118, 296), (156, 372), (214, 320), (262, 232), (266, 136), (252, 96)], 44),
        # ... back across the middle ...
        ([(262, 160), (190, 194), (120, 214), (59, 214)], 40),
        # ... and up through the gate to the flower
        ([(50, 214), (48, 150), (47, 60)], 44),
    ]),
    24: ((-1, 0), [
        # a zigzag catwalk through each hammer's sweep in turn
        # with a safe landing between one sweep and the next
        ([(45, 414), (120, 434), (176, 418), (184, 330), (190, 232), (135, 222), (126, 180),
          (165, 130), (190, 100), (160, 52), (100, 40), (41, 46)], 48),
    ]),
    21: ((0, -15), [
        # a landing under the start and one round the flower; the cross between
        ([(132, 68), (186, 68)], 56),
        ([(118, 400), (198, 400)], 56),
    ]),
}


def shifted(pts, shift):
    kx, ky = shift
    return [(x - kx, y - ky) for x, y in pts]


# Walkways -------------------------------------------------------------------------

def rivets(pts, w, rng, spacing=18, r=1.6):
    """Rivet heads along both edges of a stroke."""
    out = []
    spots = sample(pts, spacing)
    for i in range(1, len(spots) - 1):
        tx, ty = spots[i + 1][0] - spots[i - 1][0], spots[i + 1][1] - spots[i - 1][1]
        ln = math.hypot(tx, ty) or 1
        nx, ny = -ty / ln, tx / ln
        for side in (-1, 1):
            x = spots[i][0] + nx * side * (w / 2.0 - 5)
            y = spots[i][1] + ny * side * (w / 2.0 - 5)
            out.append(circle(x, y, r, "#e4e9ee", 0.8))
    return out


def diamond_plate(svg):
    """The raised pattern of a steel floor plate, as a paint."""
    pid = svg.uid("p")
    cell = 12
    dash = ('<rect x="-3.5" y="-1.1" width="7" height="2.2" rx="1.1" fill="%s" opacity="0.55" '
            'transform="translate(%s %s) rotate(%s)"/>')
    inner = (dash % (lighten(STEEL, 0.4), 3, 3, 45) + dash % (lighten(STEEL, 0.4), 9, 9, -45) +
             dash % (darken(STEEL, 0.25), 3.5, 4, 45) + dash % (darken(STEEL, 0.25), 9.5, 10, -45))
    svg.define('<pattern id="%s" width="%d" height="%d" patternUnits="userSpaceOnUse">%s</pattern>' % (
        pid, cell, cell, inner))
    return "url(#%s)" % pid


def walkway_svg(level):
    shift, strokes = WALKWAYS[level]
    svg = Svg(W, H)
    rng = Rng(2100 + level)
    curves = [(smooth_open(shifted(p, shift)), w, shifted(p, shift)) for p, w in strokes]
    out = [stroke(d, w + 2 * EDGE + 4, INK, 'opacity="0.2" transform="translate(0 4)"') for d, w, _ in curves]
    out += [stroke(d, w + 2 * EDGE, INK) for d, w, _ in curves]
    out += [stroke(d, w, RIM) for d, w, _ in curves]
    # flat plate with a lighter bevel (a gradient would vanish on straight strokes)
    out += [stroke(d, w - 6, STEEL) for d, w, _ in curves]
    out += [stroke(d, w - 16, lighten(STEEL, 0.3), 'opacity="0.6"') for d, w, _ in curves]
    # a mask, not a clip: a clip would take the strokes' enclosed areas too
    plate_only = svg.mask("".join(stroke(d, w - 6, "#fff") for d, w, _ in curves))
    body = ['<rect width="%d" height="%d" fill="%s"/>' % (W, H, diamond_plate(svg))]
    for d, w, pts in curves:
        # a warm guide line down the middle, in dashes like floor paint
        body.append(stroke(d, 3, WARM, 'opacity="0.85" stroke-dasharray="9 9"'))
        body += rivets(pts, w, rng)
    out.append(group(body, extra='mask="%s"' % plate_only))
    svg.add("".join(out))
    return svg.render()


def walkway_outline_svg(level):
    shift, strokes = WALKWAYS[level]
    svg = Svg(W, H)
    svg.add("".join(stroke(smooth_open(shifted(p, shift)), w + 2 * EDGE, "#000000") for p, w in strokes))
    return svg.render()


# Turning path pieces ------------------------------------------------------------------

def cross_shape(c, half, width):
    """A plus of two rounded bars about (c, c)."""
    r = width / 2.0
    return [(c - half, c - r, 2 * half, width, r), (c - r, c - half, width, 2 * half, r)]


def cross_svg(size, half, width, outline=False, turn=0):
    """`turn` sets the arms' angle as drawn (45: an X at rotation 0)."""
    svg = Svg(size, size)
    c = size / 2.0
    bars = cross_shape(c, half, width)
    spin = "rotate(%s %s %s)" % (n(turn), n(c), n(c))
    if outline:
        svg.add(group("".join(rrect(x - EDGE, y - EDGE, w + 2 * EDGE, h + 2 * EDGE, r + EDGE, "#000000", 0)
                              for x, y, w, h, r in bars), transform=spin))
        return svg.render()
    plate = svg.vgrad(lighten(STEEL, 0.3), STEEL_DEEP)
    out = [rrect(x - EDGE, y - EDGE, w + 2 * EDGE, h + 2 * EDGE, r + EDGE, INK, 0) for x, y, w, h, r in bars]
    out += [rrect(x, y, w, h, r, RIM, 0) for x, y, w, h, r in bars]
    out += [rrect(x + 3, y + 3, w - 6, h - 6, r - 3, plate, 0) for x, y, w, h, r in bars]
    # guide paint along each arm and rivets at the ends
    for sx, sy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        out.append(line(c + sx * width * 0.7, c + sy * width * 0.7, c + sx * (half - width * 0.6),
                        c + sy * (half - width * 0.6), 3, WARM, 'stroke-dasharray="8 7" opacity="0.85"'))
        ex, ey = c + sx * (half - width * 0.35), c + sy * (half - width * 0.35)
        for k in (-1, 1):
            out.append(circle(ex + sy * k * width * 0.28, ey + sx * k * width * 0.28, 1.8, "#e4e9ee", 0.8))
    out.append(circle(c, c, width * 0.42, svg.soft(WARM), 2.5))
    out.append(circle(c, c, width * 0.14, INK, 0))
    out.append(gloss(c - width * 0.12, c - width * 0.15, width * 0.16, width * 0.08, 0.5))
    svg.add(group("".join(out), transform=spin))
    return svg.render()


# Gears ---------------------------------------------------------------------------------

def gear_points(c, r_tip, r_root, teeth):
    pts = []
    for k in range(teeth):
        a0 = 2 * math.pi * k / teeth
        step = 2 * math.pi / teeth
        for frac, r in ((0.0, r_root), (0.18, r_tip), (0.5, r_tip), (0.68, r_root)):
            a = a0 + frac * step
            pts.append((c + r * math.cos(a), c + r * math.sin(a)))
    return pts


def gear_svg(w, h, r_tip, r_root, teeth, spokes=5, base=STEEL):
    svg = Svg(w, h)
    c = w / 2.0
    out = [poly(gear_points(c, r_tip, r_root, teeth), svg.soft(base), min(3.5, max(2.2, r_tip * 0.06)))]
    ring = r_root * 0.72
    out.append(circle(c, c, ring, svg.soft(darken(base, 0.35)), max(1.2, r_tip * 0.04)))
    for k in range(spokes):
        a = 2 * math.pi * k / spokes
        out.append(line(c, c, c + ring * math.cos(a), c + ring * math.sin(a), max(2, r_tip * 0.12),
                        darken(base, 0.1)))
    out.append(circle(c, c, r_root * 0.3, svg.soft(WARM), max(1.2, r_tip * 0.04)))
    out.append(circle(c, c, r_root * 0.1, INK, 0))
    out.append(gloss(c - r_tip * 0.35, c - r_tip * 0.45, r_tip * 0.22, r_tip * 0.08, 0.45))
    svg.add("".join(out))
    return svg.render()


def pad_svg(w, h, seed):
    """A start pad: a riveted steel plate with a striped warning rim. Its
    whole rectangle is the sensor, so it fills its canvas."""
    svg = Svg(w, h)
    rng = Rng(seed)
    stripes = "".join(poly([(x, 0), (x + 7, 0), (x - 3, h), (x - 10, h)], INK, 0) for x in range(-4, w + 14, 14))
    out = [rrect(1.5, 1.5, w - 3, h - 3, 7, WARM, 3)]
    out.append(group(stripes, extra='clip-path="%s" opacity="0.8"' % svg.clip(rrect(1.5, 1.5, w - 3, h - 3, 7, "#000", 0))))
    out.append(rrect(9, 9, w - 18, h - 18, 4, svg.soft(STEEL), 2.5))
    for x, y in ((15, 15), (w - 15, 15), (15, h - 15), (w - 15, h - 15)):
        out.append(circle(x, y, 2.2, "#e4e9ee", 1))
    for _ in range(4):
        x = rng.uniform(22, w - 22)
        out.append(line(x, 16, x + rng.uniform(-4, 4), h - 16, 1.2, lighten(STEEL, 0.35), 'opacity="0.7"'))
    svg.add("".join(out))
    return svg.render()


def hammer_mount_svg():
    """A wall bracket with the bearing the arm turns on (6 px in from its
    left side, at mid height)."""
    svg = Svg(28, 44)
    out = [rrect(8, 2, 18, 40, 4, svg.soft(RIM), 2.5)]
    for y in (9, 35):
        out.append(circle(19, y, 2.2, "#e4e9ee", 1))
    out.append(rrect(2, 14, 16, 16, 5, svg.soft(STEEL), 2.5))
    out.append(circle(7, 22, 4.5, svg.soft(WARM), 2))
    out.append(circle(7, 22, 1.5, INK, 0))
    svg.add("".join(out))
    return svg.render()


def hammer_arm_svg():
    """The arm upright: a heavy head on top of a long handle; it turns about
    a point a tenth of its height above its foot."""
    w, h = 48, 120
    svg = Svg(w, h)
    c = w / 2.0
    out = [rrect(c - 5, 24, 10, h - 26, 4, svg.hgrad(darken(RUST, 0.05), lighten(RUST, 0.25)), 2.5)]
    for y in (50, 75, 100):
        out.append(line(c - 4, y, c + 4, y - 4, 1.5, darken(RUST, 0.3)))
    out.append(rrect(2, 2, w - 4, 28, 5, svg.soft(darken(STEEL, 0.15)), 3))
    out.append(rrect(6, 6, 8, 20, 2, lighten(STEEL, 0.3), 0, extra='opacity="0.5"'))
    out.append(rrect(c - 8, 28, 16, 8, 2, svg.soft(WARM), 2))
    out.append(circle(c, h * 0.9, 5.5, svg.soft(STEEL), 2))
    out.append(circle(c, h * 0.9, 1.8, INK, 0))
    svg.add("".join(out))
    return svg.render()


def saw_frame(svg, x0, turn):
    """One frame of the saw arm: a striped housing along the whole frame
    (all of it cuts) and a toothed blade at its right end."""
    fw, fh = 434, 83
    cy = fh / 2.0
    out = [rrect(x0 + 2, cy - 24, fw - 50, 48, 8, svg.soft(darken(STEEL, 0.25)), 3)]
    stripes = "".join(poly([(x0 + x, cy - 22), (x0 + x + 10, cy - 22), (x0 + x - 4, cy + 22),
                            (x0 + x - 14, cy + 22)], WARM, 0) for x in range(10, fw - 60, 28))
    out.append(group(stripes, extra='opacity="0.8"'))
    out.append(rrect(x0 + 8, cy - 18, fw - 70, 6, 3, "#ffffff", 0, extra='opacity="0.25"'))
    bx = x0 + fw - 42
    teeth = []
    for k in range(20):
        a = math.radians(k * 18 + turn)
        b = math.radians(k * 18 + turn + 12)
        teeth += [(bx + 34 * math.cos(a), cy + 34 * math.sin(a)), (bx + 40.5 * math.cos(b), cy + 40.5 * math.sin(b))]
    out.append(poly(teeth, svg.soft("#dfe5ea"), 2))
    out.append(circle(bx, cy, 27, svg.soft(STEEL), 2))
    for k in range(3):
        a = math.radians(k * 120 + turn * 2)
        out.append(path("M%s,%s A18,18 0 0 1 %s,%s" % (n(bx + 18 * math.cos(a)), n(cy + 18 * math.sin(a)),
                                                      n(bx + 18 * math.cos(a + 1.2)), n(cy + 18 * math.sin(a + 1.2))),
                        "none", 2, lighten(STEEL, 0.4)))
    out.append(circle(bx, cy, 8, svg.soft(WARM), 2))
    return "".join(out)


def saw_sheet_svg():
    svg = Svg(868, 83)
    svg.add(saw_frame(svg, 0, 0) + saw_frame(svg, 434, 9))
    return svg.render()


# The machine block of level 27 sits with its top-left corner at (8.5, 112.5)
# on screen; its channel follows the walkway with room for the hero.
ZONE_AT = (8.5, 112.5)
ZONE_CHANNEL = [(73, 40), (73, 260), (223, 260), (255, 330), (270, 420)]
ZONE_CHANNEL_WIDTH = 104


def machine_zone_svg():
    w, h = 241, 275
    svg = Svg(w, h)
    ox, oy = ZONE_AT
    d = smooth_open([(x - ox, y - oy) for x, y in ZONE_CHANNEL])
    cut = svg.mask('<rect width="%d" height="%d" fill="#fff"/>%s' % (
        w, h, stroke(d, ZONE_CHANNEL_WIDTH, "#000")))
    rng = Rng(27)
    out = [rrect(2, 2, w - 4, h - 4, 12, svg.soft(darken(STEEL, 0.42)), 3)]
    # panels, pipes and warning paint on the machine's face
    for y in range(18, h, 46):
        out.append(line(8, y, w - 8, y, 2, darken(STEEL, 0.6)))
    for _ in range(14):
        x, y = rng.uniform(14, w - 14), rng.uniform(14, h - 14)
        out.append(circle(x, y, 2, "#e4e9ee", 0.8))
    for x0, y0 in ((20, 150), (150, 30), (60, 240)):
        out.append(circle(x0, y0, 15, svg.soft(RUST), 2.5))
        out.append(circle(x0, y0, 5, INK, 0))
    stripes = "".join(poly([(x, 0), (x + 9, 0), (x - 9, 18), (x - 18, 18)], WARM, 0) for x in range(0, w + 20, 20))
    out.append(group(stripes, transform="translate(0 %d)" % (h - 22), extra='opacity="0.9"'))
    # the channel's rim, so the edge that kills reads clearly
    out.append(stroke(d, ZONE_CHANNEL_WIDTH + 6, WARM, 'opacity="0.9"'))
    svg.add(group("".join(out), extra='mask="%s"' % cut))
    return svg.render()


def smasher_svg():
    """A piston rod hanging from above with a heavy stamping block at its foot."""
    w, h = 48, 321
    svg = Svg(w, h)
    c = w / 2.0
    out = [rrect(c - 9, 0, 18, h - 50, 3, svg.hgrad(darken(STEEL, 0.2), lighten(STEEL, 0.2)), 2.5)]
    for y in range(20, h - 60, 40):
        out.append(line(c - 8, y, c + 8, y, 1.5, darken(STEEL, 0.35)))
    out.append(rrect(2, h - 62, w - 4, 58, 6, svg.soft(darken(STEEL, 0.3)), 3))
    stripes = "".join(poly([(x, h - 22), (x + 7, h - 22), (x - 1, h - 8), (x - 8, h - 8)], WARM, 0)
                      for x in range(6, w, 12))
    out.append(group(stripes, extra='clip-path="%s"' % svg.clip(rrect(4, h - 24, w - 8, 18, 3, "#000", 0))))
    out.append(rrect(6, h - 58, w - 12, 6, 3, "#ffffff", 0, extra='opacity="0.3"'))
    svg.add("".join(out))
    return svg.render()


def hat_svg():
    """The Industrialist's stovepipe hat: soot-black with a brass band, a
    gear badge and a pair of goggles pushed up on its brim."""
    svg = Svg(78, 89)
    black = svg.soft("#3a3f47")
    out = [
        path("M20,70 L23,10 Q39,4 55,10 L58,70 Z", black, 3),
        rrect(21, 50, 36, 12, 2, svg.soft(WARM), 2.5),
        path("M4,74 Q39,62 74,74 Q76,82 66,84 Q39,76 12,84 Q2,82 4,74 Z", black, 3),
        gloss(30, 22, 3, 12, 0.35, 0),
    ]
    out.append(poly(gear_points(39, 6.5, 5, 8), svg.soft(lighten(WARM, 0.2)), 1.5))
    out.append(circle(39, 39, 2, INK, 0))
    for gx in (27, 51):
        out.append(circle(gx, 69, 8, svg.soft(RUST), 2.5))
        out.append(circle(gx, 69, 5, svg.soft("#9fd6e8"), 1.5))
    out.append(line(35, 69, 43, 69, 2.5))
    svg.add("".join(out))
    return svg.render()


def clock_hand_svg(outline=False):
    """The long clock hand, drawn pointing up-left from its hub with an
    arrow tip, a counterweight tail down-right. Half-length 165."""
    size = 264
    c = size / 2.0
    half, w = 165, 26
    svg = Svg(size, size)
    body = [rrect(c - half, c - w / 2.0, 2 * half - 14, w, w / 2.0, "#000" if outline else svg.soft(darken(STEEL, 0.1)), 0 if outline else 3)]
    tip = [(c - half - 6, c), (c - half + 30, c - w / 2.0 - 8), (c - half + 30, c + w / 2.0 + 8)]
    body.append(poly(tip, "#000" if outline else svg.soft(WARM), 0 if outline else 3))
    if not outline:
        body.append(circle(c + half - 26, c, 17, svg.soft(darken(STEEL, 0.3)), 3))
        body.append(line(c - half + 36, c, c + half - 46, c, 3, WARM, 'stroke-dasharray="10 8" opacity="0.85"'))
        for k in range(-4, 5):
            if k:
                body.append(circle(c + k * 34, c - w / 2.0 + 5, 1.6, "#e4e9ee", 0.8))
    svg.add(group("".join(body), transform="rotate(45 %s %s)" % (n(c), n(c))))
    return svg.render()


# The Industrialist's arena -----------------------------------------------------

def boss_frame_svg():
    """Level 30's frame, drawn faint by the level. Its lethal walls lie
    beyond the screen edges (50 points out at the sides, 100 above and
    below), so no tooth or blade is drawn on screen: a sooty haze deepens
    towards each edge, amber chevrons in it point out at the walls, and a
    bolt holds each corner. The middle stays clear."""
    svg = Svg(W, H)
    out = [arena_edges(svg, W, H, "#3a3f47", "#f0b23a")]
    for cx, cy in ((12, 12), (W - 12, 12), (12, H - 12), (W - 12, H - 12)):
        out.append(circle(cx, cy, 5, STEEL, 1.5) + line(cx - 3, cy - 3, cx + 3, cy + 3, 1.5, INK))
    svg.add("".join(out))
    return svg.render()


IMAGES = {}
for _lvl in WALKWAYS:
    IMAGES["Images/lvlImages/lvl%d.png" % _lvl] = (lambda k=_lvl: walkway_svg(k))
    IMAGES["Images/lvlImages/lvl%dUL.png" % _lvl] = (lambda k=_lvl: walkway_outline_svg(k))

_BAR = "Images/lvlImages/bar/Industrial/"
IMAGES[_BAR + "lrgcross.png"] = lambda: cross_svg(240, 112, 44, turn=45)
IMAGES[_BAR + "lrgcrossUL.png"] = lambda: cross_svg(240, 112, 44, outline=True, turn=45)
IMAGES["Images/lvlImages/lvl23.png"] = lambda: pad_svg(76, 60, 23)
IMAGES["Images/lvlImages/lvl28.png"] = lambda: pad_svg(110, 90, 28)
IMAGES["Images/lvlImages/lvl30.png"] = boss_frame_svg
IMAGES[_BAR + "lrgLine.png"] = clock_hand_svg
IMAGES[_BAR + "lrgLineUL.png"] = lambda: clock_hand_svg(outline=True)
IMAGES[_BAR + "medCross.png"] = lambda: cross_svg(132, 60, 34)
IMAGES[_BAR + "medCrossUL.png"] = lambda: cross_svg(132, 60, 34, outline=True)
IMAGES[_BAR + "sawSprite.png"] = saw_sheet_svg
IMAGES[_BAR + "lvl29.png"] = machine_zone_svg
IMAGES[_BAR + "smasher.png"] = smasher_svg
IMAGES[_BAR + "hammerA.png"] = hammer_mount_svg
IMAGES[_BAR + "hammerB.png"] = hammer_arm_svg
IMAGES[_BAR + "medGeara.png"] = lambda: gear_svg(62, 62, 26, 20, 12, 5, darken(STEEL, 0.2))
IMAGES[_BAR + "hat.png"] = hat_svg
IMAGES[_BAR + "smlGear.png"] = lambda: gear_svg(35, 36, 17, 13, 9, 4, mix(STEEL, RUST, 0.35))
IMAGES[_BAR + "gear.png"] = lambda: gear_svg(230, 230, 112, 96, 24, 6, darken(STEEL, 0.2))
