"""The Aviator's hat: a leather flying cap with fleece trim, ear flaps and
goggles pushed up on the brow. Drawn 20 points above the twin's centre,
so the cap's rim sits on the crown of its head and leaves the eyes clear.
"""

from wobi_svg import INK, Svg, circle, path, line, gloss, darken, lighten

LEATHER = "#8a5632"
FLEECE = "#f3e6cc"
BRASS = "#d6a640"
GLASS = "#bfe6fa"


def hat_svg():
    svg = Svg(68, 52)
    leather = svg.soft(LEATHER)
    fleece = svg.soft(FLEECE)
    brass = svg.soft(BRASS)
    out = [
        # ear flaps, under the cap
        path("M10,30 Q4,42 9,50 Q16,51 19,38 Z", leather, 2.4),
        path("M58,30 Q64,42 59,50 Q52,51 49,38 Z", leather, 2.4),
        path("M10.5,43 Q12,48 15,46", "none", 1.2, stroke=darken(LEATHER, 0.35)),
        path("M57.5,43 Q56,48 53,46", "none", 1.2, stroke=darken(LEATHER, 0.35)),
        # the dome, its seam and its fleece rim
        path("M7,38 Q6,7 34,5 Q62,7 61,38 Q34,30 7,38 Z", leather, 2.8),
        line(34, 6.5, 34, 31, 1.3, darken(LEATHER, 0.35)),
        path("M6,37 Q34,28 62,37 L62,41 Q34,33 6,41 Z", fleece, 2.2),
        # goggles on the brow: strap, lenses, bridge
        path("M8,22 Q34,13 60,22", "none", 4.5, stroke=darken(LEATHER, 0.45)),
        circle(24, 19, 7.5, brass, 2.4),
        circle(44, 19, 7.5, brass, 2.4),
        circle(24, 19, 4.6, GLASS, 1.4),
        circle(44, 19, 4.6, GLASS, 1.4),
        line(31.5, 18.5, 36.5, 18.5, 2.2, INK),
        gloss(22.5, 17.5, 2.2, 1.2, 0.8),
        gloss(42.5, 17.5, 2.2, 1.2, 0.8),
        gloss(22, 10, 8, 2.5, 0.3, -15),
        circle(34, 5.5, 2.2, lighten(LEATHER, 0.25), 1.4),
    ]
    svg.add("".join(out))
    return svg.render()


IMAGES = {"Images/lvlImages/bar/Air/hat.png": hat_svg}
