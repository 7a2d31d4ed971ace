"""The goal flower: an 18-frame sheet of a closed bud opening into a lily,
and the silhouette its sensor is traced from (the bud as it stands in play).
"""

import math

from wobi_svg import INK, Svg, circle, path, poly, group, lighten, darken, mix, n, star_points

FW, FH, FRAMES = 63, 66, 18
HX, HY = 31.5, 27.0      # where the petals meet the stem


def smoothstep(t):
    return t * t * (3 - 2 * t)


def petal_d(angle, length, width):
    """A petal from the head's base, pointing `angle` degrees off upright."""
    a = math.radians(angle)
    ux, uy = math.sin(a), -math.cos(a)            # along the petal
    vx, vy = -uy, ux                              # across it
    bx, by = HX, HY + 5
    tx, ty = bx + ux * length, by + uy * length
    c1 = (bx + ux * length * 0.35 + vx * width, by + uy * length * 0.35 + vy * width)
    c2 = (bx + ux * length * 0.85 + vx * width * 0.6, by + uy * length * 0.85 + vy * width * 0.6)
    c3 = (bx + ux * length * 0.85 - vx * width * 0.6, by + uy * length * 0.85 - vy * width * 0.6)
    c4 = (bx + ux * length * 0.35 - vx * width, by + uy * length * 0.35 - vy * width)
    return "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
        n(bx), n(by), n(c1[0]), n(c1[1]), n(c2[0]), n(c2[1]), n(tx), n(ty),
        n(c3[0]), n(c3[1]), n(c4[0]), n(c4[1]), n(bx), n(by))


def stem_and_leaves(fill_stem, fill_leaf, sw, stroke=INK):
    out = [path("M31.5,64 Q29,48 31.5,%s" % n(HY + 6), "none", sw + 3.2, stroke),
           path("M31.5,64 Q29,48 31.5,%s" % n(HY + 6), "none", 3.2, fill_stem) if fill_stem else "",
           path("M30.5,60 Q16,60 8,48 Q22,44 30.5,56 Z", fill_leaf, sw, stroke),
           path("M31.5,57 Q46,56 55,44 Q40,41 31.5,53 Z", fill_leaf, sw, stroke)]
    return "".join(out)


def frame(svg, f, dx):
    """Frame f (1..18) drawn with its left edge at dx."""
    t = smoothstep((f - 1) / float(FRAMES - 1))
    out = []
    # soft light behind the head so the goal reads on every background
    glow = svg.rgrad(None, None, stops=[(0, "#fffbe6", 0.85), (0.6, "#fff3c0", 0.35), (1, "#fff3c0", 0)])
    out.append(circle(HX, HY, 24 + 4 * t, glow, 0))
    leaf = svg.soft("#6fc35a")
    out.append(stem_and_leaves("#5aa848", leaf, 2.4))

    petal_col = mix("#ffb8da", "#ff8fc4", t)
    tip_col = "#ff6fae"
    pfill = svg.vgrad(lighten(petal_col, 0.35), petal_col)
    spread = [(-78, -38), (78, 38), (-44, -18), (44, 18), (0, 0)]   # (open angle, back or front)
    length = 17 + 6 * t
    width = 7.5 + 3.5 * t
    # back petals, then front ones, the middle petal last
    for k, (open_a, _) in enumerate(spread):
        a = open_a * (0.12 + 0.88 * t)
        w = width * (0.85 if abs(open_a) > 60 else 1.0)
        # inner petals get a finer line so the closed bud stays light
        out.append(path(petal_d(a, length, w), pfill, 2.4 if (k < 2 or t > 0.5) else 1.5))
        # petal tint towards the tip
        if t > 0.05:
            out.append(path(petal_d(a, length, w * 0.45), tip_col, 0, extra='opacity="%s"' % n(0.35 * t)))
    # green sepals hugging the base of the head
    sep = svg.soft("#6fc35a")
    for side in (-1, 1):
        a = side * (28 + 50 * t)
        out.append(path(petal_d(a, 9 + 2 * t, 4), sep, 1.8))
    # heart of the flower
    if t > 0.35:
        s = min(1.0, (t - 0.35) / 0.4)
        for k in range(5):
            a = math.radians(-90 + (k - 2) * 28)
            x2, y2 = HX + 9 * s * math.cos(a), HY + 4 + 9 * s * math.sin(a)
            out.append(path("M%s,%s L%s,%s" % (n(HX), n(HY + 4), n(x2), n(y2)), "none", 1.4, "#c0722a"))
            out.append(circle(x2, y2, 1.7 * s + 0.3, "#ffd23f", 1.0))
        out.append(circle(HX, HY + 5, 3.8 * s, "#ffd23f", 1.6))
    else:
        # bud tip shine
        out.append('<ellipse cx="%s" cy="%s" rx="2" ry="5" fill="#ffffff" opacity="0.55"/>' % (n(HX - 3), n(HY - 2)))
    # sparkles as it finishes opening
    if f >= FRAMES - 3:
        k = f - (FRAMES - 4)
        for x, y, r in ((9, 10, 3.5), (54, 8, 4), (56, 30, 2.8), (6, 32, 2.6)):
            out.append(poly(star_points(x, y, r * k / 3.0 + 0.8, (r * k / 3.0 + 0.8) * 0.38, 4), "#fffbe0", 1.0,
                            extra='opacity="0.95"'))
    return group("".join(out), transform="translate(%s 0)" % n(dx))


def sheet_svg():
    svg = Svg(FW * FRAMES, FH)
    for f in range(1, FRAMES + 1):
        svg.add(group(frame(svg, f, (f - 1) * FW),
                      extra='clip-path="%s"' % svg.clip('<rect x="%d" y="0" width="%d" height="%d"/>' % (
                          (f - 1) * FW, FW, FH))))
    return svg.render()


def outline_svg():
    """Where the flower is solid in play: the closed bud, its stem and leaves."""
    svg = Svg(FW, FH)
    solid = "#000000"
    out = [stem_and_leaves(None, solid, 2.4, solid)]
    for open_a in (-78, 78, -44, 44, 0):
        out.append(path(petal_d(open_a * 0.12, 17, 7.5 * (0.85 if abs(open_a) > 60 else 1.0)), solid, 2.4, solid))
    for side in (-1, 1):
        out.append(path(petal_d(side * 28, 9, 4), solid, 1.8, solid))
    svg.add("".join(out))
    return svg.render()


IMAGES = {
    "Images/lily/lilySprite.png": sheet_svg,
    "Images/lily/lilyUL.png": outline_svg,
}
