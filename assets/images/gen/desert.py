"""The Desert world's level art: the trails of levels 2 to 9 with their
outline images, the scorpion, the boss's barrier and hat, and the
instruction pictures of the tutorial and the first levels.

A trail is a list of strokes (a smooth centre line through points, and a
width) in screen points. The drawn picture and its outline image come from
the same strokes, so the sensor is exactly the sand the player sees. A trail
piece centred at (160, 240 - k) is drawn on its canvas k points lower.
"""

import math

from wobi_svg import (INK, CREAM, Svg, Rng, circle, ellipse, path, poly, rrect, line, gloss, group, text,
                      smooth_open, lighten, darken, mix, n)

W, H = 320, 480
EDGE = 3            # ink line round the trail; the outline image includes it
SAND = "#f2c47f"    # trail top
SAND_DEEP = "#d9944c"
RIM = "#b86f35"
PEBBLE = "#a8693a"

# Level number -> (canvas offset in y, strokes). Points are screen points.
TRAILS = {
    2: (0, [
        ([(50, 240), (105, 222), (165, 246), (225, 228), (290, 220)], 70),
    ]),
    3: (0, [
        ([(50, 95), (150, 90), (240, 100), (276, 160), (245, 228), (160, 240), (80, 246),
          (44, 310), (80, 374), (170, 384), (270, 381)], 64),
    ]),
    4: (0, [
        # down into one hollow, over a dune crest, down and up again
        ([(259, 221), (238, 290), (200, 318), (166, 290), (150, 236), (126, 222), (104, 258),
          (86, 316), (58, 300), (50, 246), (57, 186)], 56),
    ]),
    5: (0, [
        ([(76, 362), (66, 282), (82, 200), (124, 150), (176, 138), (224, 166), (250, 236),
          (254, 306), (242, 362)], 52),
    ]),
    6: (0, [
        # the long way round
        ([(59, 126), (150, 118), (238, 120), (280, 158), (282, 214), (240, 252), (150, 258),
          (57, 252)], 48),
        # the shortcuts: narrow, but half the way
        ([(118, 120), (122, 190), (114, 256)], 20),
        ([(206, 120), (188, 190), (196, 256)], 28),
    ]),
    7: (39, [
        # round the scorpion at (220, 138), on either side
        ([(54, 75), (110, 92), (152, 132)], 50),
        ([(152, 132), (170, 88), (222, 70), (276, 94), (290, 146), (270, 194), (222, 206)], 40),
        ([(152, 132), (158, 180), (222, 206)], 40),
        ([(222, 206), (244, 262), (253, 320)], 50),
    ]),
    8: (0, [
        # over the camel's two humps; the scorpion waits under the dip
        ([(59, 109), (92, 86), (126, 100), (148, 160), (166, 186), (186, 162), (212, 108),
          (246, 98), (274, 146), (284, 250), (251, 355)], 46),
    ]),
    9: (39, [
        # between two rows of scorpions that face each other
        ([(55, 61), (120, 76), (180, 104), (212, 150), (198.5, 190.5), (176.5, 222), (151, 259),
          (130, 296), (150, 338), (214, 356), (270, 325)], 36),
    ]),
}


# Centre-line geometry ----------------------------------------------------------

def _bezier(p0, c1, c2, p1, t):
    u = 1 - t
    return (u * u * u * p0[0] + 3 * u * u * t * c1[0] + 3 * u * t * t * c2[0] + t * t * t * p1[0],
            u * u * u * p0[1] + 3 * u * u * t * c1[1] + 3 * u * t * t * c2[1] + t * t * t * p1[1])


def sample(pts, step=3.0, t=0.5):
    """Points along the same curve that smooth_open draws, about `step` apart."""
    out = [pts[0]]
    m = len(pts)
    for i in range(m - 1):
        p0 = pts[max(i - 1, 0)]
        p1, p2 = pts[i], pts[i + 1]
        p3 = pts[min(i + 2, m - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) * t / 3, p1[1] + (p2[1] - p0[1]) * t / 3)
        c2 = (p2[0] - (p3[0] - p1[0]) * t / 3, p2[1] - (p3[1] - p1[1]) * t / 3)
        k = max(2, int(math.hypot(p2[0] - p1[0], p2[1] - p1[1]) / step))
        for j in range(1, k + 1):
            out.append(_bezier(p1, c1, c2, p2, j / float(k)))
    return out


def shifted(pts, dy):
    return [(x, y + dy) for x, y in pts]


def stroke(d, width, colour, extra=""):
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
            'stroke-linejoin="round"%s/>' % (d, colour, n(width), (" " + extra) if extra else ""))


# The trail picture and its outline ----------------------------------------------

def trail_svg(level):
    dy, strokes = TRAILS[level]
    svg = Svg(W, H)
    rng = Rng(700 + level)
    curves = [(smooth_open(shifted(p, dy)), w, shifted(p, dy)) for p, w in strokes]
    # soft shadow, ink edge, rim, sand, in layers so crossings merge
    out = [stroke(d, w + 2 * EDGE + 4, INK, 'opacity="0.18" transform="translate(0 4)"') for d, w, _ in curves]
    out += [stroke(d, w + 2 * EDGE, INK) for d, w, _ in curves]
    out += [stroke(d, w, RIM) for d, w, _ in curves]
    sand = svg.vgrad(lighten(SAND, 0.2), SAND_DEEP)
    out += [stroke(d, w - 5, sand) for d, w, _ in curves]
    # grain over the sand, kept inside it by a mask (a clip path would take
    # each curve's fill, not its stroke)
    inside = svg.mask("".join(stroke(d, w - 5, "#ffffff") for d, w, _ in curves))
    grain = svg.noise(0.8, 2, 40 + level, "#fff3d0", 1.3, -0.55)
    body = ['<rect width="%d" height="%d" filter="%s" opacity="0.7"/>' % (W, H, grain)]
    # a worn middle lane and scattered pebbles
    for d, w, pts in curves:
        body.append(stroke(d, max(6, w * 0.34), "#fff1cf", 'opacity="0.35"'))
        body.append(stroke(d, 2, "#fffaf0", 'opacity="0.55" stroke-dasharray="3 11"'))
        spots = sample(pts, 9)
        for i, (x, y) in enumerate(spots):
            if rng.random() > 0.55:
                continue
            j = min(i + 1, len(spots) - 1)
            tx, ty = spots[j][0] - spots[max(i - 1, 0)][0], spots[j][1] - spots[max(i - 1, 0)][1]
            ln = math.hypot(tx, ty) or 1
            nx, ny = -ty / ln, tx / ln
            off = rng.uniform(-0.5, 0.5) * (w - 16)
            r = rng.uniform(1.2, 2.8)
            body.append(ellipse(x + nx * off, y + ny * off, r * 1.3, r, PEBBLE, 0,
                                extra='opacity="%s"' % n(rng.uniform(0.35, 0.8))))
    out.append(group(body, extra='mask="%s"' % inside))
    # stones sitting on the edge
    for d, w, pts in curves:
        spots = sample(pts, 23)
        for i, (x, y) in enumerate(spots[1:-1], 1):
            if rng.random() > 0.4:
                continue
            tx, ty = spots[i + 1][0] - spots[i - 1][0], spots[i + 1][1] - spots[i - 1][1]
            ln = math.hypot(tx, ty) or 1
            side = rng.choice((-1, 1))
            nx, ny = -ty / ln * side, tx / ln * side
            r = rng.uniform(2.2, 3.6)
            ex, ey = x + nx * (w / 2.0 + 1), y + ny * (w / 2.0 + 1)
            out.append(ellipse(ex, ey, r * 1.25, r, mix(RIM, "#e0c7a0", 0.5), 1.5))
    svg.add("".join(out))
    return svg.render()


def trail_outline_svg(level):
    """Opaque exactly where the trail is drawn, ink edge included."""
    dy, strokes = TRAILS[level]
    svg = Svg(W, H)
    svg.add("".join(stroke(smooth_open(shifted(p, dy)), w + 2 * EDGE, "#000000") for p, w in strokes))
    return svg.render()


# Hazards and the boss's things --------------------------------------------------

def scorpion_svg():
    """A scorpion seen from above, claws up, tail curled at the foot. The
    figure keeps clear of the canvas ends, so small copies leave room."""
    svg = Svg(44, 68, 44, 68)
    body_c = "#8f3524"
    fill = svg.soft(body_c)
    out = []
    # legs, four a side
    for side in (-1, 1):
        for k, (y, a) in enumerate(((30, -30), (35, -8), (40, 12), (45, 30))):
            x0 = 22 + side * 6
            x1 = 22 + side * 17
            y1 = y + a * 0.25
            out.append(path("M%s,%s Q%s,%s %s,%s" % (n(x0), n(y), n(22 + side * 13), n(y - 5), n(x1), n(y1)),
                            "none", 2.4, INK))
            out.append(path("M%s,%s Q%s,%s %s,%s" % (n(x0), n(y), n(22 + side * 13), n(y - 5), n(x1), n(y1)),
                            "none", 1.0, lighten(body_c, 0.2)))
    # arms and pincers
    for side in (-1, 1):
        out.append(path("M%s,24 Q%s,18 %s,13" % (n(22 + side * 5), n(22 + side * 13), n(22 + side * 12)),
                        "none", 3.2, INK))
        out.append(path("M%s,24 Q%s,18 %s,13" % (n(22 + side * 5), n(22 + side * 13), n(22 + side * 12)),
                        "none", 1.4, lighten(body_c, 0.15)))
        cx = 22 + side * 12
        out.append(path("M%s,15 Q%s,6 %s,4 Q%s,9 %s,11 Q%s,9 %s,4 Q%s,7 %s,15 Z" % (
            n(cx - side * 5), n(cx - side * 6), n(cx - side * 2), n(cx), n(cx - side * 0.5), n(cx + side * 1),
            n(cx + side * 4), n(cx + side * 6), n(cx + side * 4)), fill, 1.8))
    # body segments
    out.append(ellipse(22, 29, 7.5, 7, fill, 2))
    out.append(ellipse(22, 38, 8.5, 7.5, fill, 2))
    out.append(ellipse(22, 46, 7, 5.5, fill, 2))
    # tail: a chain of shrinking beads curling to the right, then the sting
    beads = [(22, 52, 4.2), (23.5, 57, 3.7), (27, 60.5, 3.3), (31.5, 60.5, 3.0), (34, 57, 2.8)]
    for x, y, r in beads:
        out.append(circle(x, y, r, fill, 1.6))
    out.append(path("M33,54 Q38,49 34,46 Q35,51 31,53 Z", "#3a1d2a", 1.4))
    # eyes and shine
    out.append(circle(19.5, 25.5, 1.3, "#ffe45c", 0))
    out.append(circle(24.5, 25.5, 1.3, "#ffe45c", 0))
    out.append(gloss(19, 35, 3, 1.6, 0.45))
    # squeezed along its length: the figure ends 8 px short of either canvas end
    svg.add(group("".join(out), transform="translate(0 34) scale(1 0.86) translate(0 -34)"))
    return svg.render()


def barrier_svg():
    """A bar of thorny hazard stripes; opaque right to its ends."""
    svg = Svg(320, 10)
    stripes = "".join(poly([(x, 0), (x + 8, 0), (x + 3, 10), (x - 5, 10)], "#e8453c", 0)
                      for x in range(-4, 330, 16))
    clip = svg.clip('<rect x="1" y="1" width="318" height="8" rx="2"/>')
    svg.add(rrect(0, 0, 320, 10, 2.5, INK, 0))
    svg.add(rrect(1, 1, 318, 8, 2, "#fff3d6", 0))
    svg.add(group(stripes, extra='clip-path="%s"' % clip))
    svg.add(rrect(1, 1, 318, 3, 1.5, "#ffffff", 0, extra='opacity="0.35"'))
    return svg.render()


def hat_svg():
    """The Sand King's crown on a wrapped head-cloth."""
    svg = Svg(79, 42)
    gold = svg.soft("#f2b632")
    cloth = svg.soft("#f4e2b8")
    out = [
        # head-cloth band with its tail
        path("M8,30 Q39,22 71,30 L70,38 Q39,31 9,38 Z", cloth, 2.6),
        path("M66,33 Q76,36 75,41 Q70,39 64,37 Z", cloth, 2.2),
        line(14, 34, 64, 34, 1.2, darken("#f4e2b8", 0.25)),
        # crown
        path("M14,29 L12,9 L25,19 L39.5,3 L54,19 L67,9 L65,29 Q39.5,24 14,29 Z", gold, 2.6),
        circle(12, 8, 3, gold, 2),
        circle(39.5, 3.5, 3, gold, 2),
        circle(67, 8, 3, gold, 2),
        ellipse(39.5, 21, 4.2, 4.8, svg.soft("#e8453c"), 2),
        circle(25, 24, 2.4, svg.soft("#5fb4e8"), 1.6),
        circle(54, 24, 2.4, svg.soft("#5fb4e8"), 1.6),
        gloss(30, 15, 6, 2, 0.45, -35),
    ]
    svg.add("".join(out))
    return svg.render()


# Instruction pictures ---------------------------------------------------------------

def arrow(x, y, angle, size=1.0, fill="#ffffff"):
    """A fat arrow pointing at `angle` degrees (0 right, 90 down)."""
    pts = [(-14, -6), (2, -6), (2, -14), (18, 0), (2, 14), (2, 6), (-14, 6)]
    inner = poly([(px * size, py * size) for px, py in pts], fill, 3)
    return group(inner, transform="translate(%s %s) rotate(%s)" % (n(x), n(y), n(angle)))


def finger(x, y, s=1.0):
    """A pointing hand (the touch), drawn from a few round shapes."""
    skin = "#ffd7a8"
    out = [
        rrect(-5, -22, 10, 24, 5, skin, 2.5),
        path("M-9,-2 Q-12,14 -4,20 L8,20 Q14,12 12,-2 Q9,-6 6,-3 Q4,-8 0,-4 Q-4,-8 -6,-3 Q-8,-5 -9,-2 Z", skin, 2.5),
        ellipse(0, -18, 3, 2.4, "#ffffff", 0, extra='opacity="0.6"'),
    ]
    return group("".join(out), transform="translate(%s %s) scale(%s)" % (n(x), n(y), n(s)))


def panel(svg, x, y, w, h):
    return (rrect(x + 2, y + 4, w, h, 14, INK, 0, extra='opacity="0.25"') +
            rrect(x, y, w, h, 14, svg.soft("#fff3d6"), 3))


def caption(x, y, s, size=17):
    return text(x, y, s, size, INK, None, 0)


def instruction1_svg():
    """Tutorial: swipe to push the hero, four ways (kept above the hero's start)."""
    svg = Svg(W, H)
    out = [panel(svg, 30, 36, 260, 168)]
    out.append(caption(160, 66, "Swipe to roll!", 22))
    cx, cy = 150, 124
    out.append(circle(cx, cy, 15, svg.soft("#ffd23f"), 3))
    for a, (dx, dy) in ((0, (42, 0)), (180, (-42, 0)), (-90, (0, -33)), (90, (0, 33))):
        out.append(arrow(cx + dx, cy + dy, a, 0.8, "#7cc95a"))
    out.append(finger(240, 140, 0.9))
    out.append(caption(160, 190, "One swipe, one push", 13))
    svg.add("".join(out))
    return svg.render()


def instruction2_svg():
    """Tutorial: now reach the flower."""
    svg = Svg(W, H)
    out = [panel(svg, 40, 50, 240, 90)]
    out.append(caption(160, 86, "Now roll to", 20))
    out.append(caption(160, 114, "the flower!", 20))
    out.append(arrow(290, 165, 90, 1.1, "#ff8fc4"))
    svg.add("".join(out))
    return svg.render()


def instruction3_svg():
    """Tutorial: resting on the floor, swipe up."""
    svg = Svg(W, H)
    out = [panel(svg, 34, 250, 252, 92)]
    out.append(caption(160, 284, "Swipe up", 21))
    out.append(caption(160, 310, "to lift off!", 17))
    out.append(arrow(66, 296, -90, 0.9, "#7cc95a"))
    out.append(arrow(254, 296, -90, 0.9, "#7cc95a"))
    out.append(finger(160, 372, 0.9))
    svg.add("".join(out))
    return svg.render()


def instruction4_svg():
    """Level 2: stay on the trail (drawn under it, clear of the band)."""
    svg = Svg(W, H)
    out = [panel(svg, 30, 62, 260, 92)]
    out.append(caption(160, 96, "Stay on the trail!", 20))
    out.append(caption(160, 124, "Roll off the sand and you're out", 12.5))
    out.append(panel(svg, 50, 332, 220, 78))
    out.append(caption(160, 364, "Follow it to the", 16))
    out.append(caption(160, 390, "flower to win", 16))
    out.append(arrow(250, 180, 20, 0.8, "#ff8fc4"))
    svg.add("".join(out))
    return svg.render()


def instruction5_svg():
    """Level 7: the scorpion warning. The level draws this 70 points left of
    and 110 below the centre, so the panel lands in the free lower left."""
    svg = Svg(W, H)
    # screen (x, y) lands on picture (x + 70, y - 110)
    ox, oy = 70, -110
    out = [panel(svg, 18 + ox, 372 + oy, 200, 86)]
    out.append(caption(118 + ox, 402 + oy, "Scorpions sting!", 17))
    out.append(caption(118 + ox, 428 + oy, "Go round, don't touch", 13))
    out.append(arrow(190 + ox, 352 + oy, -60, 0.75, "#e8453c"))
    svg.add("".join(out))
    return svg.render()


IMAGES = {}
for _lvl in TRAILS:
    IMAGES["Images/lvlImages/lvl%d.png" % _lvl] = (lambda k=_lvl: trail_svg(k))
    IMAGES["Images/lvlImages/lvl%dUL.png" % _lvl] = (lambda k=_lvl: trail_outline_svg(k))
IMAGES["Images/lvlImages/bar/Desert/scorpion.png"] = scorpion_svg
IMAGES["Images/lvlImages/bar/Desert/barrier.png"] = barrier_svg
IMAGES["Images/lvlImages/bar/Desert/hat.png"] = hat_svg
IMAGES["Images/lvlImages/bar/Desert/instruction1.png"] = instruction1_svg
IMAGES["Images/lvlImages/bar/Desert/instruction2.png"] = instruction2_svg
IMAGES["Images/lvlImages/bar/Desert/instruction3.png"] = instruction3_svg
IMAGES["Images/lvlImages/bar/Desert/instruction4.png"] = instruction4_svg
IMAGES["Images/lvlImages/bar/Desert/instruction5.png"] = instruction5_svg
