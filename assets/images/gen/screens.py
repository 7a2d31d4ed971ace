"""The shell's full-screen pages: the menu background and title, credits,
options, and the win and lose pages.
"""

import math

from wobi_svg import (INK, CREAM, WORLDS, Svg, Rng, circle, ellipse, path, poly, line, group, rrect, text, gloss,
                      star_points, ridge, smooth_open, blob_path, lighten, darken, mix, n)
import hero
import flower
import scenery
from scenery import W, H


def hero_at(svg, i, x, y, size, rot=0):
    s = size / 100.0
    return group(hero.skin_body(svg, i), transform="translate(%s %s) rotate(%s) scale(%s) translate(-50 -50)" % (
        n(x), n(y), n(rot), n(s)))


def flower_at(svg, f, x, y, s):
    """Flower frame f standing with its foot at (x, y)."""
    return group(flower.frame(svg, f, 0), transform="translate(%s %s) scale(%s) translate(-31.5 -64)" % (n(x), n(y), n(s)))


def sunburst(svg, cx, cy, color, opacity=0.25, rays=14, r=600):
    out = []
    for k in range(rays):
        a0 = 2 * math.pi * k / rays
        a1 = a0 + math.pi / rays
        out.append(poly([(cx, cy), (cx + r * math.cos(a0), cy + r * math.sin(a0)), (cx + r * math.cos(a1), cy + r * math.sin(a1))],
                        color, 0))
    return group("".join(out), opacity=opacity)


def meadow(svg, top=400, color="#7cc95a"):
    out = [path(ridge([(-10, top + 8), (80, top - 6), (170, top + 6), (250, top - 8), (330, top + 2)], H + 10, W),
                svg.vgrad(lighten(color, 0.15), darken(color, 0.1)), 3, darken(color, 0.3))]
    rng = Rng(top)
    for _ in range(22):
        x, y = rng.uniform(0, 320), rng.uniform(top + 14, 478)
        out.append(path("M%s,%s q2,-7 0,-12 M%s,%s q4,-5 6,-10" % (n(x), n(y), n(x + 2), n(y)), "none", 1.8, darken(color, 0.3)))
    return "".join(out)


def confetti(svg, seed, count, box):
    rng = Rng(seed)
    cols = ["#ff5a5a", "#ffd23f", "#44b85a", "#3d9ee0", "#ff8fc4", "#8a63d2"]
    out = []
    x0, y0, x1, y1 = box
    for _ in range(count):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        c = rng.choice(cols)
        if rng.random() < 0.5:
            out.append(rrect(x, y, 7, 3.5, 1, c, 0, extra='transform="rotate(%s %s %s)"' % (n(rng.uniform(0, 180)), n(x), n(y))))
        else:
            out.append(circle(x, y, 2.4, c, 0))
    return "".join(out)


def world_strip(svg, y):
    """A row of little landmarks, one per world, along the horizon."""
    out = []
    xs = [20, 58, 98, 140, 180, 222, 262, 302]
    for k, x in enumerate(xs, 1):
        c = WORLDS[k]["mid"] if k not in (4,) else "#ffffff"
        if k == 1:
            out.append(scenery.cactus(x, y, 0.45, "#79ad58"))
        elif k == 2:
            out.append(path("M%s,%s l6,-22 l22,0 l6,22 Z" % (n(x - 17), n(y)), svg.soft("#c4603f"), 2.4))
        elif k == 3:
            out.append(path("M%s,%s l0,-20 l8,0 l0,-14 l6,0 l0,14 l12,0 l0,20 Z" % (n(x - 13), n(y)), svg.soft("#8d98a5"), 2.4))
        elif k == 4:
            out.append(scenery.cloud(x, y - 26, 0.55, sw=2))
        elif k == 5:
            out.append(poly([(x - 12, y), (x - 4, y - 26), (x + 2, y - 14), (x + 8, y - 30), (x + 14, y)], svg.soft("#6a6288"), 2.4))
        elif k == 6:
            out.append(scenery.pine(x, y, 0.5, "#5e9e48"))
        elif k == 7:
            out.append(rrect(x - 12, y - 22, 24, 18, 2, svg.soft("#355a4a"), 2.4) + rrect(x - 14, y - 4, 28, 4, 1, "#b5793f", 1.6))
        elif k == 8:
            out.append(path("M%s,%s l12,-28 l8,0 l12,28 Z" % (n(x - 16), n(y)), svg.soft("#6b2418"), 2.4) +
                       ellipse(x, y - 30, 6, 3, "#ff8a2a", 0))
    return "".join(out)


# Pages ----------------------------------------------------------------------

def main_screen_svg():
    """Menu background (also the world picker's and the dark world's grid):
    the title sits at the top, the buttons in the column x 133..281."""
    svg = Svg(W, H)
    svg.add('<rect x="-2" y="-2" width="324" height="484" fill="%s"/>' % svg.vgrad("#8fd3f7", "#fff2cf"))
    svg.add(sunburst(svg, 160, 60, "#ffffff", 0.22))
    svg.add(scenery.cloud(40, 170, 0.8, opacity=0.9) + scenery.cloud(300, 100, 0.7, opacity=0.85))
    svg.add(path(ridge([(-10, 384), (60, 366), (140, 378), (230, 360), (330, 374)], 490, W),
                 svg.vgrad("#c6e7a8", "#a6d486"), 3, "#7aa860"))
    svg.add(world_strip(svg, 378))
    svg.add(meadow(svg, 410))
    svg.add(flower_at(svg, 18, 126, 446, 1.05))
    svg.add(ellipse(62, 452, 34, 7, INK, 0, extra='opacity="0.25"'))
    svg.add(hero_at(svg, 1, 62, 408, 86, -8))
    svg.add(flower_at(svg, 1, 292, 462, 0.8))
    svg.add(flower_at(svg, 6, 24, 478, 0.6))
    return svg.render()


def title_svg():
    """The game's name, 274 x 181; its top 40 pixels are off screen."""
    svg = Svg(274, 181)
    letters = [("W", 58, "#ff8a3d"), ("b", 178, "#44b85a"), ("i", 232, "#3d9ee0")]
    base_y = 138
    svg.add(ellipse(137, 150, 112, 12, INK, 0, extra='opacity="0.18"'))
    for ch, x, c in letters:
        svg.add(text(x, base_y + 4, ch, 96, INK, INK, 16))
        svg.add(text(x, base_y, ch, 96, svg.vgrad(lighten(c, 0.35), c), INK, 12))
    svg.add(hero_at(svg, 1, 124, 104, 72, 0))
    # a small flower on the i
    svg.add(flower_at(svg, 18, 232, 70, 0.5))
    for x, y, r in ((14, 66, 7), (262, 128, 6), (108, 48, 5)):
        svg.add(poly(star_points(x, y, r, r * 0.4, 4), "#fff6c0", 2))
    return svg.render()


def page(svg, top, bottom, heading, head_col):
    """Shared look of the shell pages: a sky, a header ribbon top-left of the
    menu button."""
    out = ['<rect x="-2" y="-2" width="324" height="484" fill="%s"/>' % svg.vgrad(top, bottom),
           sunburst(svg, 160, 40, "#ffffff", 0.14)]
    if heading:
        out.append(path("M14,40 L216,40 L206,58 L216,76 L14,76 L24,58 Z", svg.soft(head_col), 3.5))
        out.append(text(115, 67, heading, 24, CREAM, INK, 5))
    return "".join(out)


def credit_page_svg():
    svg = Svg(W, H)
    svg.add(page(svg, "#bfe4f8", "#fff2cf", "About", "#3d9ee0"))
    svg.add(rrect(12, 94, 296, 400, 20, INK, 0, extra='opacity="0.25" transform="translate(0 4)"'))
    svg.add(rrect(12, 94, 296, 400, 20, svg.vgrad("#fffaf0", "#f3e3c2"), 4))
    svg.add(hero_at(svg, 1, 272, 66, 50, 12))
    return svg.render()


CREDITS = [
    ("h", "Wobi"),
    ("s", "A little ball on a long way home"),
    ("", ""),
    ("t", "Game design and code"),
    ("s", "The Wobi team"),
    ("t", "Pictures"),
    ("s", "Drawn in SVG by the Wobi team"),
    ("t", "Music and sound"),
    ("s", "Scores in ABC, played with FluidSynth"),
    ("s", "and the FluidR3 GM sound font"),
    ("t", "Built with"),
    ("s", "SDL2, Box2D, librsvg, nlohmann/json"),
    ("t", "Lettering"),
    ("s", "DejaVu Sans"),
    ("", ""),
    ("t", "Thank you for playing!"),
]


def credit_text_svg():
    """The credits as a picture, on a transparent ground (it scrolls over the
    page's paper panel)."""
    svg = Svg(W, H)
    y = 56
    for kind, s in CREDITS:
        if kind == "h":
            svg.add(text(160, y, s, 40, "#ff8a3d", INK, 7))
            y += 30
        elif kind == "t":
            y += 10
            svg.add(text(160, y, s, 17, "#3d7fc0", None, 0))
            y += 21
        elif kind == "s":
            svg.add(text(160, y, s, 14, INK, None, 0, weight="normal"))
            y += 18
        else:
            y += 4
    for k, x in enumerate((112, 160, 208)):
        svg.add(hero_at(svg, (17, 1, 5)[k], x, y + 14, 36, (-10, 0, 10)[k]))
    return svg.render()


def options_page_svg():
    svg = Svg(W, H)
    svg.add(page(svg, "#d9ccf5", "#fff2cf", "Options", "#8a63d2"))
    # music row: label left of the switch (its corner is at (110, 130)), a note right of it
    svg.add(rrect(12, 116, 296, 60, 16, svg.vgrad("#fffaf0", "#f3e3c2"), 3.5))
    svg.add(text(98, 154, "Music", 20, INK, None, 0, anchor="end"))
    svg.add(path("M226,158 L226,136 L244,132 L244,154", "none", 3, INK))
    svg.add(ellipse(222, 158, 5, 4, INK, 0) + ellipse(240, 154, 5, 4, INK, 0))
    # skin strip: label left, shelf under the strip (x 140..460, y 227..273)
    svg.add(rrect(12, 222, 308, 56, 16, svg.vgrad("#fffaf0", "#f3e3c2"), 3.5))
    svg.add(text(76, 257, "Skins", 20, INK, None, 0))
    svg.add(rrect(142, 229, 190, 42, 12, "#e9dcc4", 0, extra='opacity="0.7"'))
    svg.add(text(160, 298, "tap a skin to wear it", 12, darken("#8a63d2", 0.3), None, 0, weight="normal"))
    # pedestal and spotlight for the turning preview at (160, 387)
    spot = svg.rgrad(None, None, stops=[(0, "#ffffff", 0.85), (0.7, "#ffffff", 0.3), (1, "#ffffff", 0)])
    svg.add(poly([(130, 310), (190, 310), (230, 440), (90, 440)], "#ffffff", 0, extra='opacity="0.25"'))
    svg.add(circle(160, 387, 52, spot, 0))
    svg.add(ellipse(160, 432, 70, 14, darken("#8a63d2", 0.1), 3.5))
    svg.add(path("M90,432 L90,446 Q160,470 230,446 L230,432", svg.soft("#8a63d2"), 3.5))
    svg.add(ellipse(160, 432, 70, 14, svg.vgrad("#b59af0", "#8a63d2"), 3.5))
    return svg.render()


def winning_page_svg():
    """Win page: the quote is written at y 300, the next button sits at
    (242, 435) and the menu button top right."""
    svg = Svg(W, H)
    svg.add(page(svg, "#a8e08a", "#fff2cf", "", ""))
    svg.add(confetti(svg, 5, 70, (0, 90, 320, 250)))
    svg.add(text(160, 78, "Well done!", 40, svg.vgrad("#fff3a0", "#ffc83d"), INK, 8))
    svg.add(meadow(svg, 420))
    svg.add(flower_at(svg, 18, 200, 232, 1.9))
    svg.add(hero_at(svg, 1, 108, 188, 80, -10))
    for x, y, r in ((40, 140, 8), (284, 150, 9), (62, 230, 5), (256, 110, 5)):
        svg.add(poly(star_points(x, y, r, r * 0.4, 4), "#fff6c0", 2))
    svg.add(quote_band(svg))
    svg.add(flower_at(svg, 14, 40, 470, 0.8))
    svg.add(flower_at(svg, 18, 110, 474, 0.7))
    return svg.render()


def quote_band(svg):
    """The band the quote is written on (at y 300), with its opening quote
    mark on a badge that sits on the band's top-left corner, above the text."""
    return (rrect(10, 252, 300, 100, 18, INK, 0, extra='opacity="0.25" transform="translate(0 4)"') +
            rrect(10, 252, 300, 100, 18, svg.vgrad("#fffaf0", "#f3e3c2"), 3.5) +
            circle(36, 254, 15, INK, 0, extra='opacity="0.3" transform="translate(0 3)"') +
            circle(36, 254, 15, svg.soft("#8a63d2"), 3) +
            text(36, 273, "\u201c", 34, CREAM, INK, 2.5))


def dizzy_hero(svg, x, y, size):
    """Skin 1 after a fall: crossed eyes and a plaster."""
    s = size / 100.0
    body = [hero.ball_under(svg, "#ffc83d"), hero.ball_rim(), hero.shine()]
    for ex in (38, 62):
        body.append(path("M%s,36 l10,10 M%s,46 l10,-10" % (n(ex - 5), n(ex - 5)), "none", 4))
    body.append(path("M40,66 Q45,60 50,66 Q55,72 60,66", "none", 3.4))
    body.append(rrect(56, 16, 22, 9, 3, "#ffe0c0", 2.4, extra='transform="rotate(30 67 20)"'))
    return group("".join(body), transform="translate(%s %s) scale(%s) translate(-50 -50)" % (n(x), n(y), n(s)))


def losing_page_svg():
    svg = Svg(W, H)
    svg.add(page(svg, "#b9c6d8", "#f1eadc", "", ""))
    svg.add(text(160, 78, "Oops!", 44, svg.vgrad("#ffd0c0", "#ff7b6a"), INK, 8))
    svg.add(meadow(svg, 420, "#8fb87a"))
    svg.add(ellipse(160, 240, 40, 7, INK, 0, extra='opacity="0.25"'))
    svg.add(dizzy_hero(svg, 160, 184, 100))
    for k in range(3):
        a = math.radians(k * 120 - 90)
        svg.add(poly(star_points(160 + 46 * math.cos(a), 118 + 10 * math.sin(a), 7, 3), "#ffd23f", 2))
    svg.add(quote_band(svg))
    svg.add(flower_at(svg, 1, 40, 470, 0.8))
    return svg.render()


IMAGES = {
    "Images/mainScreen2.png": main_screen_svg,
    "Images/titleTxt.png": title_svg,
    "Images/creditPage.png": credit_page_svg,
    "Images/creditText.png": credit_text_svg,
    "Images/optionsPage.png": options_page_svg,
    "Images/winningPage.png": winning_page_svg,
    "Images/losingPage.png": losing_page_svg,
}
