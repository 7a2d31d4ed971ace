"""The Woods world's level art: the forest trails of levels 51 to 59 with
their outline images, and the weapons that guard them (the thrown axe,
the sword, the spiked chain, the shield, the bow and its arrow,
the spiked drawbridge, the halberd) and the
Red Knight's helm.

A trail is a list of strokes (a smooth centre line and a width) in screen
points; the picture and its outline come from the same strokes. A piece
centred at (160 + kx, 240 + ky) is drawn on its canvas shifted by (-kx, -ky).
"""

import math

from desert import sample, stroke
from wobi_svg import (INK, WORLDS, Svg, Rng, circle, ellipse, path, poly, rrect, line, group, smooth_open,
                      lighten, darken, n)

W, H = 320, 480
EDGE = 3
PAL = WORLDS[6]
EARTH = "#a8814f"
EARTH_DEEP = "#7d5a34"
MOSS = PAL["mid"]
LEAF = PAL["deep"]
STEEL = "#c3cad2"
WOOD = PAL["accent"]

# Level number -> (canvas shift (kx, ky) of the piece's centre from the
# screen centre, strokes). Points are screen points.
TRAILS = {
    51: ((0, -15), [
        # from the start along the floor, up through the low lane to a
        # clearing between the lanes, across it, up through the high lane
        ([(270, 372), (196, 396), (122, 380), (100, 318), (104, 250), (140, 190), (214, 180),
          (262, 160), (292, 108), (306, 50)], 46),
    ]),
    52: ((0, -15), [
        # up across the upper sword's beat, round the left through the lower
        # sword's beat, along the bottom to the flower
        ([(279, 284), (256, 200), (196, 158), (124, 172), (74, 236), (62, 310), (94, 370), (150, 398),
          (184, 384)], 44),
    ]),
    53: ((0, 0), [
        # along the top to the lever, then down through the sword gate
        ([(46, 66), (120, 70), (204, 58), (236, 104), (238, 200), (238, 300), (238, 408)], 34),
    ]),
    54: ((0, 0), [
        # an arc under the chain's foot, from the left edge to the right
        ([(20, 242), (58, 304), (118, 350), (198, 352), (258, 306), (308, 228)], 44),
    ]),
    57: ((0, 0), [
        # a bow out to the right, past the reach of each shield in turn
        ([(85, 158), (128, 128), (176, 176), (200, 243), (176, 304), (128, 356), (78, 338)], 42),
    ]),
    55: ((0, 0), [
        # down and across the three archers' lines, up to the flower in the last
        ([(30, 90), (70, 190), (150, 250), (230, 214), (270, 140), (287, 52)], 42),
    ]),
    56: ((-50, -35), [
        # along the ditch, up to the tripwire beside the drawbridge, then away
        # up the left out of its fall and over the top to the flower
        ([(10, 377), (70, 392), (130, 360), (160, 290), (172, 221), (140, 176), (108, 120), (120, 66),
          (180, 40), (258, 42)], 42),
    ]),
    59: ((0, 0), [
        # a long way round below the guardian's dance to the gate
        ([(39, 78), (60, 200), (90, 330), (170, 410), (270, 380), (300, 280), (290, 180), (265, 98)], 44),
    ]),
    58: ((0, 0), [
        # a run up the wood in full view of the bow on the right
        ([(62, 411), (150, 388), (166, 306), (96, 244), (82, 164), (150, 112), (112, 58), (40, 50)], 42),
    ]),
}


def shifted(pts, shift):
    kx, ky = shift
    return [(x - kx, y - ky) for x, y in pts]


# Trails ---------------------------------------------------------------------------

def trail_svg(level):
    shift, strokes = TRAILS[level]
    svg = Svg(W, H)
    rng = Rng(5100 + level)
    curves = [(smooth_open(shifted(p, shift)), w, shifted(p, shift)) for p, w in strokes]
    # shadow, ink edge, a mossy verge, then the trodden earth
    out = [stroke(d, w + 2 * EDGE + 4, INK, 'opacity="0.2" transform="translate(0 4)"') for d, w, _ in curves]
    out += [stroke(d, w + 2 * EDGE, INK) for d, w, _ in curves]
    out += [stroke(d, w, MOSS) for d, w, _ in curves]
    earth = svg.vgrad(lighten(EARTH, 0.15), EARTH_DEEP)
    out += [stroke(d, w - 10, earth) for d, w, _ in curves]
    inside = svg.mask("".join(stroke(d, w - 10, "#ffffff") for d, w, _ in curves))
    grain = svg.noise(0.7, 2, 70 + level, "#e8d3a8", 1.2, -0.55)
    body = ['<rect width="%d" height="%d" filter="%s" opacity="0.55"/>' % (W, H, grain)]
    for d, w, pts in curves:
        body.append(stroke(d, max(6, w * 0.3), "#c9a878", 'opacity="0.35"'))
        # fallen leaves on the earth
        spots = sample(pts, 10)
        for i, (x, y) in enumerate(spots):
            if rng.random() > 0.45:
                continue
            off = rng.uniform(-0.5, 0.5) * (w - 18)
            j = min(i + 1, len(spots) - 1)
            tx, ty = spots[j][0] - spots[max(i - 1, 0)][0], spots[j][1] - spots[max(i - 1, 0)][1]
            ln = math.hypot(tx, ty) or 1
            nx, ny = -ty / ln, tx / ln
            colour = rng.choice(["#c8702e", "#d9a441", "#8f4a24", LEAF])
            body.append(ellipse(x + nx * off, y + ny * off, rng.uniform(2.2, 3.6), rng.uniform(1.1, 1.8),
                                colour, 0, extra='opacity="0.8" transform="rotate(%s %s %s)"'
                                % (n(rng.uniform(0, 180)), n(x + nx * off), n(y + ny * off))))
    out.append(group(body, extra='mask="%s"' % inside))
    # tufts of grass along the verges
    for d, w, pts in curves:
        for i, (x, y) in enumerate(sample(pts, 21)):
            if rng.random() > 0.6:
                continue
            side = rng.choice((-1, 1))
            k = min(i, 1)
            a = rng.uniform(0, math.tau)
            gx, gy = x + math.cos(a) * (w / 2.0 - 2) * k * side, y + math.sin(a) * (w / 2.0 - 2) * k * side
            blades = "".join('<path d="M%s %s q%s %s %s %s" fill="none" stroke="%s" stroke-width="1.6" '
                             'stroke-linecap="round"/>' % (n(gx), n(gy), n(b), -4, n(b * 1.6), -7,
                                                           lighten(LEAF, 0.15))
                             for b in (-2, 0, 2))
            out.append(blades)
    svg.add("".join(out))
    return svg.render()


def trail_outline(level):
    shift, strokes = TRAILS[level]
    svg = Svg(W, H)
    svg.add("".join(stroke(smooth_open(shifted(p, shift)), w + 2 * EDGE, "#000000") for p, w in strokes))
    return svg.render()


# Weapons --------------------------------------------------------------------------

def axe_svg():
    """A short throwing axe, head at the top, haft down the middle."""
    w, h = 47, 69
    svg = Svg(w, h)
    haft = svg.vgrad(lighten(WOOD, 0.25), darken(WOOD, 0.2))
    blade = svg.vgrad(lighten(STEEL, 0.35), darken(STEEL, 0.25))
    out = [path("M21 14 L26 14 L27 66 Q23.5 68 20 66 Z", haft, 2)]
    # the bearded blade on one side, a spike on the other
    out.append(path("M25 7 Q40 3 45 10 Q46 24 38 33 Q33 27 26 25 Z", blade, 2))
    out.append(path("M22 11 L6 16 L22 21 Z", blade, 2))
    out.append(path("M20 6 L27 6 L27 26 L20 26 Z", darken(STEEL, 0.3), 2))
    out.append(path("M41 11 Q43 20 38 28", "none", 1.4, stroke="#ffffff", extra='opacity="0.7"'))
    out.append(path("M20 52 L27 52 M20 57 L27 57", "none", 1.4, stroke=INK))
    svg.add("".join(out))
    return svg.render()


def sword_svg():
    """A long sword, pommel and hilt at the top, the blade pointing down."""
    w, h = 18, 92
    svg = Svg(w, h)
    blade = svg.vgrad(lighten(STEEL, 0.4), darken(STEEL, 0.15))
    grip = svg.vgrad(lighten(WOOD, 0.2), darken(WOOD, 0.3))
    out = [path("M6 24 L12 24 L12 80 L9 90 L6 80 Z", blade, 1.6)]
    out.append(line(9, 27, 9, 80, 1.2, "#ffffff", 'opacity="0.7"'))
    out.append(path("M1.5 19 L16.5 19 L16.5 24 L1.5 24 Z", "#d9a441", 1.6))
    out.append(path("M6.5 7 L11.5 7 L11.5 19 L6.5 19 Z", grip, 1.6))
    out.append(circle(9, 5, 3.2, "#d9a441", 1.6))
    svg.add("".join(out))
    return svg.render()


def spike_chain_svg():
    """A spiked ball on a chain of links standing on its foot."""
    w, h = 30, 100
    svg = Svg(w, h)
    out = []
    for k in range(7):
        y = 94 - k * 10
        if k % 2:
            out.append(ellipse(15, y, 2.4, 5.5, "none", 2.2, stroke=darken(STEEL, 0.35)))
        else:
            out.append(ellipse(15, y, 4.2, 5.5, "none", 2.2, stroke=darken(STEEL, 0.2)))
    out.insert(0, rrect(13, 24, 4, 72, 1, darken(STEEL, 0.3), 0))
    out.append(rrect(9, 95, 12, 5, 1, darken(WOOD, 0.2), 1.4))
    ball = svg.vgrad(lighten(STEEL, 0.25), darken(STEEL, 0.45))
    spikes = []
    for k in range(8):
        a = k * math.pi / 4
        cx, cy = 15 + math.cos(a) * 14, 17 + math.sin(a) * 14
        bx1, by1 = 15 + math.cos(a + 0.35) * 8, 17 + math.sin(a + 0.35) * 8
        bx2, by2 = 15 + math.cos(a - 0.35) * 8, 17 + math.sin(a - 0.35) * 8
        spikes.append(poly([(bx1, by1), (cx, cy), (bx2, by2)], lighten(STEEL, 0.2), 1.4))
    out += spikes
    out.append(circle(15, 17, 9, ball, 1.8))
    out.append(circle(12, 14, 2.6, "#ffffff", 0, extra='opacity="0.6"'))
    svg.add("".join(out))
    return svg.render()


def shield_svg():
    """A heater shield, a cross on a field of the world's green."""
    w, h = 50, 64
    svg = Svg(w, h)
    field = svg.vgrad(lighten(PAL["mid"], 0.2), PAL["deep"])
    outline = "M3 3 H47 V26 Q47 48 25 61 Q3 48 3 26 Z"
    out = [path(outline, field, 2.4)]
    out.append(path("M21 6 H29 V24 H44 V32 H29 V55 Q25 58 21 55 V32 H6 V24 H21 Z", "#e7d27a", 1.4))
    out.append(path("M8 7 Q20 5 30 7", "none", 1.6, stroke="#ffffff", extra='opacity="0.6"'))
    svg.add("".join(out))
    return svg.render()


def arrow_svg():
    """An arrow, its head pointing up."""
    w, h = 7, 77
    svg = Svg(w, h)
    out = [line(3.5, 10, 3.5, 70, 1.8, darken(WOOD, 0.1))]
    out.append(poly([(3.5, 0.8), (6.4, 11), (0.6, 11)], STEEL, 1))
    out.append(poly([(3.5, 62), (6.6, 68), (6.6, 76), (3.5, 71), (0.4, 76), (0.4, 68)], "#c8502e", 0.8))
    svg.add("".join(out))
    return svg.render()


BOW_FRAMES, BOW_W, BOW_H = 18, 69, 114


def bow_frame(pull):
    """The bow with its belly to the left; `pull` draws the string right."""
    tip_x, grip_x = 34, 10
    limb = svg_limb(tip_x, grip_x)
    nock = tip_x + pull
    out = ['<path d="M%s 5 L%s 57 L%s 109" fill="none" stroke="#f1f8e6" stroke-width="1.3"/>'
           % (n(tip_x), n(nock), n(tip_x))]
    out.append(limb)
    out.append(path("M%s 50 h7 v14 h-7 Z" % n(grip_x - 3), darken(WOOD, 0.35), 1.4))
    return "".join(out)


def svg_limb(tip_x, grip_x):
    return path("M%s 5 Q%s 30 %s 57 Q%s 84 %s 109" % (n(tip_x), n(grip_x - 4), n(grip_x), n(grip_x - 4), n(tip_x)),
                "none", 4.5, stroke=WOOD)


def bow_sheet_svg():
    svg = Svg(BOW_W * BOW_FRAMES, BOW_H)
    out = []
    for k in range(BOW_FRAMES):
        pull = 28.0 * k / (BOW_FRAMES - 1)
        out.append(group(bow_frame(pull), transform="translate(%d 0)" % (k * BOW_W)))
    svg.add("".join(out))
    return svg.render()


def spike_bridge_svg():
    """A plank drawbridge with iron spikes along its face, foot at the bottom."""
    w, h = 30, 161
    svg = Svg(w, h)
    wood = svg.vgrad(lighten(WOOD, 0.2), darken(WOOD, 0.25))
    out = []
    for k in range(8):
        y = 8 + k * 19
        out.append(poly([(1, y + 2), (5, y + 9), (1, y + 16)], STEEL, 1.2))
        out.append(poly([(29, y + 2), (25, y + 9), (29, y + 16)], STEEL, 1.2))
    out.append(rrect(5, 2, 20, 158, 3, wood, 2))
    for k in range(1, 8):
        out.append(line(6, 2 + k * 20, 24, 2 + k * 20, 1.2, darken(WOOD, 0.45)))
    out.append(rrect(5, 20, 20, 5, 1, darken(STEEL, 0.3), 1.2))
    out.append(rrect(5, 136, 20, 5, 1, darken(STEEL, 0.3), 1.2))
    svg.add("".join(out))
    return svg.render()


def halberd_svg():
    """A halberd: a long haft under an axe blade, a hook and a spike."""
    w, h = 34, 120
    svg = Svg(w, h)
    haft = svg.vgrad(lighten(WOOD, 0.25), darken(WOOD, 0.25))
    blade = svg.vgrad(lighten(STEEL, 0.35), darken(STEEL, 0.25))
    out = [rrect(15, 14, 5, 104, 2, haft, 1.6)]
    out.append(poly([(17.5, 1), (20.5, 16), (14.5, 16)], blade, 1.4))
    out.append(path("M20 18 Q33 18 32 34 Q26 40 20 40 Z", blade, 1.6))
    out.append(path("M15 22 L3 26 L15 31 Z", blade, 1.4))
    svg.add("".join(out))
    return svg.render()


def hat_svg():
    """The Red Knight's great helm with a plume."""
    w, h = 70, 74
    svg = Svg(w, h)
    helm = svg.vgrad("#d8433a", "#8f1f1f")
    out = [path("M35 4 Q52 0 50 22 Q44 14 35 18 Z", "#f1e3a0", 1.6)]
    out.append(path("M12 30 Q12 16 35 16 Q58 16 58 30 L58 68 Q35 74 12 68 Z", helm, 2.4))
    out.append(rrect(16, 38, 38, 6, 2, INK, 0))
    out.append(path("M35 46 V66", "none", 2.2, stroke=darken("#8f1f1f", 0.3)))
    for k in range(3):
        out.append(circle(24 + k * 11, 56, 1.6, INK, 0))
    out.append(path("M18 24 Q30 18 44 20", "none", 2, stroke="#ffffff", extra='opacity="0.5"'))
    svg.add("".join(out))
    return svg.render()


IMAGES = {}
for _lvl in TRAILS:
    IMAGES["Images/lvlImages/lvl%d.png" % _lvl] = (lambda k=_lvl: trail_svg(k))
    IMAGES["Images/lvlImages/lvl%dUL.png" % _lvl] = (lambda k=_lvl: trail_outline(k))

_BAR = "Images/lvlImages/bar/Woods/"
IMAGES[_BAR + "axe.png"] = axe_svg
IMAGES[_BAR + "sword.png"] = sword_svg
IMAGES[_BAR + "spikeChain.png"] = spike_chain_svg
IMAGES[_BAR + "shield.png"] = shield_svg
IMAGES[_BAR + "arrow.png"] = arrow_svg
IMAGES[_BAR + "spikeBridge.png"] = spike_bridge_svg
IMAGES[_BAR + "halberd.png"] = halberd_svg
IMAGES[_BAR + "hat.png"] = hat_svg
IMAGES[_BAR + "bowSprite.png"] = bow_sheet_svg
