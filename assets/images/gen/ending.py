"""The closing scene: an evening sky, the hill where the friends meet, the
iris that closes round them and the three text panels.

The hero walks from the bottom left up to (65, 337), back up to (16, 226)
and along the hilltop to x 185; the companions hop at y 217 to 225. So the
hilltop's ground line lies at y ~256 and a winding path climbs to it.
"""

import math

from wobi_svg import (INK, CREAM, Svg, Rng, circle, ellipse, path, poly, line, group, rrect, text, gloss,
                      star_points, ridge, smooth_open, blob_path, lighten, darken, n)
import scenery
import screens

W, H = 320, 480
GROUND = 256


def end_bg_svg():
    svg = Svg(W, H)
    svg.add('<rect x="-2" y="-2" width="324" height="484" fill="%s"/>' % svg.vgrad(None, None, stops=[
        (0, "#3b3a7a"), (0.45, "#c86a8a"), (0.75, "#ffb36a"), (1, "#ffe0a0")]))
    rng = Rng(80)
    for _ in range(40):
        x, y = rng.uniform(0, 320), rng.uniform(0, 170)
        svg.add(circle(x, y, rng.uniform(0.6, 1.8), "#fffbe0", 0, extra='opacity="%s"' % n(rng.uniform(0.4, 1))))
    sun = svg.rgrad(None, None, stops=[(0, "#fff3c0", 1), (0.4, "#ffd27a", 0.8), (1, "#ffb36a", 0)])
    svg.add(circle(250, 300, 110, sun, 0))
    svg.add(circle(250, 300, 38, "#fff0b8", 0))
    svg.add(screens.sunburst(svg, 250, 300, "#fff3c0", 0.12, 16))
    svg.add(scenery.cloud(70, 150, 1.0, "#f7c6c6", "#d98a9a", opacity=0.8))
    svg.add(scenery.cloud(260, 90, 0.8, "#f7c6c6", "#d98a9a", opacity=0.7))
    svg.add(path(ridge([(-10, 300), (80, 280), (170, 296), (260, 270), (330, 290)], 490, W),
                 svg.vgrad("#8a6aa8", "#6a5088"), 2.5, "#4a3868"))
    return svg.render()


def end_scenery_svg():
    """Hill and path in front of the sky; transparent above the hill."""
    svg = Svg(W, H)
    rng = Rng(81)
    hill = "#6fbf5a"
    svg.add(path(ridge([(-10, GROUND + 2), (60, GROUND - 2), (140, GROUND + 2), (230, GROUND - 1), (330, GROUND + 2)],
                       490, W), svg.vgrad(lighten(hill, 0.12), darken(hill, 0.25)), 3.5, darken(hill, 0.45)))
    # the path the hero climbs (centre line + its feet offset)
    route = [(-40, 560), (10, 470), (65, 367), (48, 320), (16, 256)]
    d = smooth_open(route)
    svg.add(path(d, "none", 44, darken("#c98e52", 0.35)) + path(d, "none", 38, svg.vgrad("#f0c98a", "#c98e52")))
    for k in range(7):
        x, y = rng.uniform(20, 140), rng.uniform(270, 470)
        svg.add(ellipse(x, y, 3, 2, "#a8743f", 0, extra='opacity="0.6"'))
    # a strip along the hilltop where the friends meet
    svg.add(path("M0,%d L320,%d" % (GROUND + 6, GROUND + 6), "none", 8, "#9ad87a", extra='opacity="0.6"'))
    # home: a round little house on the right of the hilltop
    hx = 274
    svg.add(path("M%s,%d L%s,%d Q%s,%d %s,%d Z" % (n(hx - 26), GROUND, n(hx + 26), GROUND, n(hx), GROUND - 78, n(hx - 26), GROUND),
                 svg.soft("#ffd27a"), 3.5))
    svg.add(path("M%s,%d Q%s,%d %s,%d" % (n(hx - 34), GROUND - 34, n(hx), GROUND - 96, n(hx + 34), GROUND - 34),
                 "none", 10, INK) + path("M%s,%d Q%s,%d %s,%d" % (n(hx - 34), GROUND - 34, n(hx), GROUND - 96, n(hx + 34), GROUND - 34),
                                         "none", 6, "#e8584a"))
    svg.add(rrect(hx - 8, GROUND - 24, 16, 24, 8, "#8a5a33", 3))
    svg.add(circle(hx, GROUND - 44, 6, "#fff3a0", 3))
    # flowers along the hilltop and down the hillside
    for x, y, f, s in ((120, GROUND + 14, 18, 0.6), (250, GROUND + 16, 16, 0.55), (150, 330, 18, 0.8), (250, 380, 18, 0.9),
                       (200, 440, 12, 0.8), (290, 460, 18, 0.7), (110, 410, 18, 0.6)):
        svg.add(screens.flower_at(svg, f, x, y, s))
    for _ in range(30):
        x, y = rng.uniform(0, 320), rng.uniform(GROUND + 20, 478)
        svg.add(path("M%s,%s q2,-7 0,-12 M%s,%s q4,-5 6,-10" % (n(x), n(y), n(x + 2), n(y)), "none", 1.8, darken(hill, 0.4)))
    return svg.render()


def iris_svg():
    """Black all over but a soft round opening at the centre."""
    svg = Svg(600, 600)
    hole = svg.rgrad(None, None, stops=[(0, "#000000", 0), (0.82, "#000000", 0), (1, "#000000", 1)])
    svg.add('<path fill="#000000" fill-rule="evenodd" d="M0,0 H600 V600 H0 Z M300,210 A90,90 0 1 0 300,390 A90,90 0 1 0 300,210 Z"/>')
    svg.add(circle(300, 300, 90, hole, 0))
    return svg.render()


PANELS = {
    1: ["Wobi made it home!", "", "Over sand and rails,", "through gears and clouds,", "caves, woods, books", "and fire."],
    2: ["And someone was", "waiting all along:", "", "friends, and a field", "full of flowers."],
    3: ["Thank you", "for playing!", "", "The End"],
}


def panel_svg(k):
    """A text panel, 320 x 380, read over the closed iris (black)."""
    svg = Svg(320, 380)
    lines = PANELS[k]
    big = 30 if k == 3 else 24
    y = 190 - (len(lines) - 1) * 18
    for i, s in enumerate(lines):
        if not s:
            y += 18
            continue
        size = big if (i == 0 or (k == 3 and s == "The End")) else 20
        col = "#ffd23f" if i == 0 or s == "The End" else CREAM
        svg.add(text(160, y, s, size, col, INK, size * 0.22))
        y += 36
    if k == 3:
        for x, yy, r in ((60, 80, 8), (262, 96, 10), (84, 300, 7), (240, 310, 9)):
            svg.add(poly(star_points(x, yy, r, r * 0.4, 4), "#fff6c0", 2))
    return svg.render()


IMAGES = {
    "Images/lvlImages/bar/End/endBg.png": end_bg_svg,
    "Images/lvlImages/bar/End/endLvl.png": end_scenery_svg,
    "Images/lvlImages/bar/End/mask.png": iris_svg,
}
for _k in PANELS:
    IMAGES["Images/lvlImages/bar/End/text%d.png" % _k] = (lambda k=_k: panel_svg(k))
