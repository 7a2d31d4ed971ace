"""One emblem per world, drawn about (0, 0) within a radius of about 45."""

import math

from wobi_svg import (INK, CREAM, circle, ellipse, path, poly, line, group, rrect, gloss, star_points,
                      lighten, darken, n)
from scenery import gear_d


def desert(svg):
    sun = "".join(line(18 + 22 * math.cos(a), -18 + 22 * math.sin(a), 18 + 30 * math.cos(a), -18 + 30 * math.sin(a), 4,
                       "#f2a93b") for a in [i * math.pi / 4 for i in range(8)])
    out = [sun, circle(18, -18, 16, svg.soft("#ffd23f"), 3.5)]
    c = svg.soft("#79ad58")
    out.append(path("M-16,20 q-16,0 -16,-14 l0,-12", "none", 17, INK) + path("M-16,20 q-16,0 -16,-14 l0,-12", "none", 10, "#79ad58"))
    out.append(path("M-2,8 q14,0 14,-12 l0,-8", "none", 17, INK) + path("M-2,8 q14,0 14,-12 l0,-8", "none", 10, "#79ad58"))
    out.append(rrect(-17, -30, 18, 72, 9, c, 3.5))
    out.append(path("M-40,42 Q0,30 40,42", "none", 4, "#c98a45"))
    return "".join(out)


def west(svg):
    pts = star_points(0, 0, 40, 20, 6, -90)
    out = [poly(pts, svg.vgrad("#fff0a0", "#e0a21d"), 4)]
    for x, y in pts[::2]:
        out.append(circle(x, y, 5, svg.soft("#ffe07a"), 3))
    out.append(circle(0, 0, 14, "none", 3, "#a06a10"))
    out.append(gloss(-10, -14, 10, 4, 0.5))
    return "".join(out)


def industrial(svg):
    return (path(gear_d(0, 0, 40, 10, 9), svg.soft("#a9b5c0"), 4) + circle(0, 0, 17, svg.soft("#e7a33a"), 4) +
            circle(0, 0, 6, INK, 0) + gloss(-14, -18, 10, 4, 0.5))


def air(svg):
    out = []
    for side in (-1, 1):
        wing = "M%s,0 q%s,-30 %s,-22 q%s,6 %s,12 q%s,4 %s,10 q%s,6 %s,6 Z" % (
            n(side * 8), n(side * 20), n(side * 38), n(side * 4), n(side * 2), n(side * 0), n(side * -4), n(side * -10),
            n(side * -20))
        out.append(path(wing, svg.soft("#ffffff"), 3.5))
    for dx, dy, r in ((-14, 14, 14), (0, 6, 18), (16, 14, 13), (0, 20, 14)):
        out.append(circle(dx, dy, r, "#ffffff", 3.5))
    for dx, dy, r in ((-14, 14, 12), (0, 6, 16), (16, 14, 11), (0, 20, 12)):
        out.append(circle(dx, dy, r, "#ffffff", 0))
    out.append(ellipse(-4, 0, 8, 3, "#d6f0ff", 0))
    return "".join(out)


def rocks(svg):
    out = [path("M-34,34 L-28,4 L-10,-8 L10,-4 L30,8 L36,34 Z", svg.soft("#6a6288"), 4)]
    for dx, h, a, c in ((-12, 44, -18, "#7ae8dc"), (4, 56, 4, "#5fd6c9"), (18, 36, 22, "#9af0e6")):
        out.append(poly([(dx - 8, 20), (dx - 6, 20 - h * 0.8), (dx, 20 - h), (dx + 6, 20 - h * 0.8), (dx + 8, 20)],
                        svg.soft(c), 3.5, extra='transform="rotate(%s %s 20)"' % (n(a), n(dx))))
    out.append(gloss(0, -20, 3, 10, 0.6, 4))
    return "".join(out)


def woods(svg):
    shield = "M0,-40 Q24,-34 34,-30 Q34,16 0,42 Q-34,16 -34,-30 Q-24,-34 0,-40 Z"
    out = [path(shield, svg.soft("#3f7a3a"), 4)]
    out.append(path("M0,-40 Q24,-34 34,-30 Q34,16 0,42 Z", "#ffffff", 0, extra='opacity="0.12"'))
    out.append(rrect(-4, -4, 8, 30, 2, "#8a5a33", 3))
    out.append(poly([(-20, 4), (0, -30), (20, 4)], svg.soft("#8cd070"), 3.5))
    out.append(poly([(-16, -8), (0, -34), (16, -8)], svg.soft("#a8e08a"), 3.5))
    return "".join(out)


def academic(svg):
    out = [poly([(-42, -6), (0, -24), (42, -6), (0, 12)], svg.soft("#355a4a"), 4)]
    out.append(path("M-24,2 L-24,22 Q0,36 24,22 L24,2 L0,12 Z", svg.soft("#2a4538"), 4))
    out.append(path("M0,-6 L30,2 L30,24", "none", 3, "#ffd23f"))
    out.append(circle(30, 28, 5, "#ffd23f", 2.5))
    out.append(circle(0, -6, 4, "#ffd23f", 2.5))
    return "".join(out)


def fire(svg):
    outer = "M0,-44 Q16,-20 26,-8 Q40,12 26,32 Q14,44 0,44 Q-14,44 -26,32 Q-40,12 -24,-10 Q-18,4 -10,6 Q-16,-20 0,-44 Z"
    inner = "M2,-10 Q14,8 16,20 Q16,36 0,38 Q-14,36 -14,22 Q-12,10 -4,6 Q-2,-2 2,-10 Z"
    return (path(outer, svg.vgrad("#ffb347", "#e8401c"), 4) + path(inner, svg.vgrad("#fff3a0", "#ffc83d"), 3) +
            gloss(-12, -6, 5, 10, 0.35, 20))


EMBLEMS = {1: desert, 2: west, 3: industrial, 4: air, 5: rocks, 6: woods, 7: academic, 8: fire}
