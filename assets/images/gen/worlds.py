"""Everything drawn once per world: backgrounds, title cards, picker tiles and
the numbered level grids with their pad.
"""

import math

from wobi_svg import (INK, CREAM, WORLDS, Svg, Rng, circle, ellipse, path, poly, line, group, rrect, text,
                      gloss, star_points, lighten, darken, mix, n)
from scenery import world_scene, W, H
import emblems

# Centres of the ten level pads in the grid picture (its top-left corner is at
# (28, 43) on screen); pad 10 is the world's boss.
PADS = [(33, 33), (132, 33), (231, 33), (33, 146), (132, 146), (231, 146),
        (33, 258), (132, 258), (231, 258), (132, 361)]


def background_svg(k):
    svg = Svg(W, H)
    svg.add(world_scene(svg, k))
    return svg.render()


# Title cards ----------------------------------------------------------------

CARD_W, CARD_H = 350, 520


def title_card_svg(k):
    """World k's title card. The level title is written over the paper band
    (card y ~ 330 to 500); the card is tapped anywhere to start."""
    p = WORLDS[k]
    svg = Svg(CARD_W, CARD_H)
    rocks = (k == 5)
    # the world's landscape, slightly enlarged so it fills the card
    body = [group(world_scene(svg, k, seed=7), transform="translate(-15 -20) scale(1.19 1.125)")]
    body.append('<rect width="%d" height="%d" fill="%s" opacity="0.35"/>' % (CARD_W, CARD_H, p["dark"]))
    # frame, inset to stay on screen (the card is wider and taller than it)
    body.append(rrect(38, 30, 274, 462, 18, "none", 7, INK, extra='opacity="0.55"'))
    body.append(rrect(38, 30, 274, 462, 18, "none", 3, lighten(p["paper"], 0.2)))
    # world number and name
    label = lighten(p["accent"], 0.3) if rocks else lighten(p["paper"], 0.3)
    body.append(text(175, 88, "WORLD %d" % k, 18, label, INK, 4))
    body.append(text(175, 140, p["name"], 46, CREAM, INK, 8))
    # emblem medallion
    body.append(circle(175, 214, 52, svg.rgrad(None, None, stops=[(0, lighten(p["paper"], 0.4)), (1, p["paper"])]), 5))
    body.append(group(emblems.EMBLEMS[k](svg), transform="translate(175 214) scale(0.95)"))
    body.append(text(175, 300, "tap to start", 15, label, INK, 3.5, weight="bold"))
    if not rocks:
        # paper band for the level title (dark text)
        body.append(rrect(30, 322, 290, 180, 16, INK, 0, extra='opacity="0.3" transform="translate(0 4)"'))
        body.append(rrect(30, 322, 290, 180, 16, svg.vgrad(lighten(p["paper"], 0.3), p["paper"]), 4))
        body.append(rrect(40, 332, 270, 160, 10, "none", 1.6, darken(p["paper"], 0.2), extra='stroke-dasharray="6 5"'))
        svg.add("".join(body))
    else:
        # The Rocks card lies above the title text and the HUD: leave a clear
        # window for the light title text, and a socket hugging each of the
        # two top-right buttons, so only a thin dark ring shows round them
        # (the level beneath is still dark).
        sockets = [rrect(*ROCKS_MENU_SOCKET, "#000000", 0), circle(*ROCKS_RETRY_SOCKET, "#000000", 0)]
        hole = ('<rect x="-10" y="-10" width="370" height="540" fill="#ffffff"/>'
                '<rect x="20" y="330" width="310" height="84" rx="14" fill="#000000"/>' + "".join(sockets))
        m = svg.mask(hole, "-10", "-10", "370", "540")
        svg.add(group("".join(body), extra='mask="%s"' % m))
        rim = lighten(p["accent"], 0.1)
        svg.add(rrect(20, 330, 310, 84, 14, "none", 3, rim, extra='opacity="0.8"'))
        svg.add(rrect(*ROCKS_MENU_SOCKET, "none", 2.5, rim, extra='opacity="0.8"'))
        svg.add(circle(*ROCKS_RETRY_SOCKET, "none", 2.5, rim, extra='opacity="0.8"'))
    return svg.render()


# The HUD buttons as the Rocks card sees them (the card's top-left corner is
# at (-15, -20) on screen): the menu plate, 44 x 33 at (250, 25), and the
# round retry button, 44 x 48 at (294, 23), each with a few points to spare.
ROCKS_MENU_SOCKET = (15 + 250 - 26, 20 + 25 - 20.5, 52, 41, 12)
ROCKS_RETRY_SOCKET = (15 + 294, 20 + 23, 27)


# World picker tiles -----------------------------------------------------------

def tile_svg(k):
    p = WORLDS[k]
    svg = Svg(150, 150)
    clip = svg.clip('<rect x="6" y="6" width="138" height="138" rx="22"/>')
    inner = group(world_scene(svg, k, seed=3), transform="translate(6 -60) scale(0.45)")
    svg.add(rrect(4, 8, 142, 140, 24, INK, 0, extra='opacity="0.4"'))
    svg.add(group(inner, extra='clip-path="%s"' % clip))
    svg.add(group(emblems.EMBLEMS[k](svg), transform="translate(75 66) scale(0.62)"))
    svg.add(rrect(6, 104, 138, 40, 0, p["dark"], 0, extra='opacity="0.55" clip-path="%s"' % clip))
    # long names get a smaller face, so they keep clear of the tile's rim
    svg.add(text(75, 131, p["name"], 21 if len(p["name"]) <= 8 else 17, CREAM, INK, 4))
    svg.add(rrect(6, 6, 138, 138, 22, "none", 5))
    # world number badge
    svg.add(circle(124, 26, 16, svg.soft(p["accent"] if k != 4 else "#6ec0ee"), 3.5))
    svg.add(text(124, 33, str(k), 19, CREAM, INK, 3.5))
    return svg.render()


# Level grids --------------------------------------------------------------------

def grid_svg(k):
    """Ten numbered medallions along a dotted trail; pads land on the numbers."""
    p = WORLDS[k]
    svg = Svg(264, 394)
    first = 10 * (k - 1)
    order = [0, 1, 2, 5, 4, 3, 6, 7, 8, 9]
    trail = [PADS[i] for i in order]
    d = "M%s,%s" % (n(trail[0][0]), n(trail[0][1]))
    for (x0, y0), (x1, y1) in zip(trail, trail[1:]):
        if y0 == y1:
            d += " L%s,%s" % (n(x1), n(y1))
        else:
            bend = 26 if x0 > 130 else -26
            if x0 == 132:
                bend = 0
            d += " C%s,%s %s,%s %s,%s" % (n(x0 + bend), n(y0 + 40), n(x1 + bend), n(y1 - 40), n(x1), n(y1))
    svg.add(path(d, "none", 12, INK, extra='opacity="0.35"'))
    svg.add(path(d, "none", 5, CREAM, extra='stroke-dasharray="2 9"'))
    medal = svg.soft(p["paper"] if k not in (5,) else "#6a6288")
    for i, (x, y) in enumerate(PADS):
        boss = (i == 9)
        r = 30 if boss else 27
        svg.add(circle(x, y + 3, r, INK, 0, extra='opacity="0.35"'))
        fill = svg.soft("#e8584a") if boss else medal
        svg.add(circle(x, y, r, fill, 4))
        svg.add(circle(x, y, r - 6, "none", 1.6, darken(p["paper"], 0.25) if not boss else "#ffb0a6",
                       extra='stroke-dasharray="4 4"'))
        svg.add(gloss(x - 9, y - 13, 9, 4, 0.5, -20))
        num = str(first + i + 1)
        size = 25 if len(num) == 1 else 23
        if boss:
            svg.add(poly([(x - 13, y - 30), (x - 13, y - 40), (x - 6, y - 34), (x, y - 43), (x + 6, y - 34),
                          (x + 13, y - 40), (x + 13, y - 30)], svg.vgrad("#fff09a", "#e8a91d"), 2.5))
            svg.add(text(x, y + 9, num, size, CREAM, INK, 4.5))
        else:
            ink = INK if k != 5 else CREAM
            svg.add(text(x, y + 9, num, size, ink if k != 5 else CREAM, None if k != 5 else INK, 0 if k != 5 else 4))
    # world label in the free corners beside the boss
    svg.add(rrect(2, 334, 86, 46, 12, svg.soft(p["mid"] if k != 7 else p["accent"]), 3))
    svg.add(text(45, 354, "WORLD %d" % k, 10, CREAM, INK, 2.5))
    svg.add(text(45, 372, p["name"], 14 if len(p["name"]) < 9 else 11.5, CREAM, INK, 3))
    svg.add(rrect(176, 334, 86, 46, 12, svg.soft(p["mid"] if k != 7 else p["accent"]), 3))
    svg.add(text(219, 364, "%d - %d" % (first + 1, first + 10), 15, CREAM, INK, 3))
    return svg.render()


def pad_svg():
    """The level pad: invisible over an open level, a half-veil over a locked
    one. Its lock hangs above the number (which, outline and all, sits at
    y 22 to 44 of the pad), so the two never blur into one another; it is
    drawn bold and light, since the whole pad shows at half alpha."""
    svg = Svg(64, 64)
    svg.add(circle(32, 32, 30, "#1c1624", 0))
    shackle = "M27.5,11 L27.5,8 Q27.5,3 32,3 Q36.5,3 36.5,8 L36.5,11"
    lock = [path(shackle, "none", 5.5, "#1c1624"), path(shackle, "none", 2.6, "#ffffff"),
            rrect(24.5, 10, 15, 10, 2.6, "#ffffff", 2, "#1c1624"),
            circle(32, 14, 1.6, "#1c1624", 0), rrect(31.3, 14.5, 1.4, 3, 0.5, "#1c1624", 0)]
    svg.add("".join(lock))
    return svg.render()


IMAGES = {"Images/titles/lvlSelect/levnum/btnUL.png": pad_svg}
for _k in range(1, 9):
    IMAGES["Images/bg/%d.png" % _k] = (lambda k=_k: background_svg(k))
    IMAGES["Images/titles/%d.png" % _k] = (lambda k=_k: title_card_svg(k))
    IMAGES["Images/titles/lvlSelect/%d.png" % _k] = (lambda k=_k: tile_svg(k))
    IMAGES["Images/titles/lvlSelect/levnum/%d.png" % _k] = (lambda k=_k: grid_svg(k))
