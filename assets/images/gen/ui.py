"""Buttons and prompts: the HUD pair, the menu's four buttons, the next
button, the rating prompt's three layers and the skin-unlock notice.
"""

import math

from wobi_svg import (INK, CREAM, Svg, circle, ellipse, path, poly, line, group, rrect, text, gloss, button,
                      star_points, lighten, darken, n)
import hero

# Where the rating answers are drawn (and so where they take taps): centres
# and size on the 320 x 480 screen.
RATE_YES = (100, 330)
RATE_NO = (220, 330)
RATE_W, RATE_H = 110, 50


def badge(svg, x, y, w, h, r, base="#fff6e0"):
    """Small raised HUD plate that reads on every background."""
    return (rrect(x + 1, y + 2.5, w - 2, h - 2, r, INK, 0, extra='opacity="0.4"') +
            rrect(x + 1.5, y + 1.5, w - 3, h - 4, r, svg.vgrad(lighten(base, 0.5), darken(base, 0.08)), 3) +
            rrect(x + 5, y + 4, w - 10, (h - 4) * 0.3, r * 0.6, "#ffffff", 0, extra='opacity="0.5"'))


def menu_small_svg():
    """HUD "menu": a house on a plate, 44 x 33."""
    svg = Svg(44, 33)
    svg.add(badge(svg, 0, 0, 44, 33, 9))
    svg.add(path("M12,16 L22,7.5 L32,16", "none", 3.2, INK))
    svg.add(path("M14.5,15 L14.5,25 L29.5,25 L29.5,15 L22,9 Z", svg.soft("#ff8a3d"), 2.4))
    svg.add(rrect(19.5, 18, 5, 7, 1.5, INK, 0))
    return svg.render()


def replay_small_svg():
    """HUD "retry": a round arrow on a round plate, 44 x 48."""
    svg = Svg(44, 48)
    svg.add(circle(22, 26, 20, INK, 0, extra='opacity="0.4"'))
    svg.add(circle(22, 24, 19.5, svg.vgrad("#ffffff", "#f2e4c6"), 3))
    svg.add(ellipse(17, 14, 9, 4, "#ffffff", 0, extra='opacity="0.6"'))
    arc = "M30.5,17 A10.5,10.5 0 1 0 32.5,26"
    svg.add(path(arc, "none", 7, INK) + path(arc, "none", 3.4, "#3fae5a"))
    svg.add(poly([(26.5, 12.5), (35.5, 12), (33.5, 21)], "#3fae5a", 2.4))
    return svg.render()


def menu_button_svg(label, base, icon):
    """One of the menu's four labelled buttons (drawn 147.75 x 51.5)."""
    svg = Svg(148, 52)
    svg.add(button(svg, 0, 0, 148, 52, "", base))
    # icon bubble on the left, label to its right
    svg.add(circle(26, 22.5, 15, svg.vgrad("#ffffff", "#f2e4c6"), 3))
    svg.add(icon(svg, 26, 22.5))
    svg.add(text(89, 30.5, label, 20 if len(label) < 7 else 18, CREAM, INK, 4))
    return svg.render()


def icon_grid(svg, x, y):
    return "".join(rrect(x - 8 + i * 9, y - 8 + j * 9, 7, 7, 1.5, "#ff8a3d", 1.6) for i in (0, 1) for j in (0, 1))


def icon_play(svg, x, y):
    return poly([(x - 5, y - 8), (x + 9, y), (x - 5, y + 8)], "#3fae5a", 2.4)


def icon_info(svg, x, y):
    return circle(x, y - 7, 2.6, "#3d8fd0", 0) + rrect(x - 2.6, y - 2.5, 5.2, 12, 2, "#3d8fd0", 0)


def icon_gear(svg, x, y):
    from scenery import gear_d
    return path(gear_d(x, y, 10, 8, 3), "#8a63d2", 2) + circle(x, y, 3.4, "#ffffff", 2)


def next_svg():
    """"nextLevel" on the win and lose screens: play on (or again)."""
    svg = Svg(150, 77)
    svg.add(button(svg, 4, 8, 142, 62, "", "#44b85a", r=24))
    svg.add(text(62, 50, "Play", 27, CREAM, INK, 5))
    svg.add(circle(114, 38, 17, svg.vgrad("#ffffff", "#f2e4c6"), 3))
    svg.add(poly([(108, 28), (124, 38), (108, 48)], "#3fae5a", 2.6))
    return svg.render()


def layer(svg_body):
    svg = Svg(320, 480)
    svg.add(svg_body(svg))
    return svg.render()


def answer_svg(center, label, base):
    def body(svg):
        x, y = center[0] - RATE_W / 2.0, center[1] - RATE_H / 2.0
        return button(svg, x, y, RATE_W, RATE_H, label, base, size=19)
    return layer(body)


def ask_svg():
    """The rating question: a card above both answers, clear over them and
    over the menu button."""
    def body(svg):
        out = [rrect(28, 128, 264, 170, 22, INK, 0, extra='opacity="0.35" transform="translate(0 5)"'),
               rrect(28, 128, 264, 170, 22, svg.vgrad("#fffaf0", "#f3e3c2"), 4),
               text(160, 170, "Enjoying Wobi?", 24, "#ff8a3d", INK, 5)]
        for k in range(5):
            out.append(poly(star_points(96 + k * 32, 207, 14, 6), svg.soft("#ffd23f"), 2.6))
        out.append(text(160, 248, "Would you give it a rating", 14, INK, None, 0, weight="normal"))
        out.append(text(160, 268, "in the store?", 14, INK, None, 0, weight="normal"))
        out.append(group(hero.skin_body(svg, 1), transform="translate(260 118) scale(0.42) rotate(12 50 50) translate(-50 -50)"))
        return "".join(out)
    return layer(body)


def mystery_skin(svg, x, y, r):
    """A skin still under wraps: a hero-sized bubble with a question mark, so
    the one notice fits every world whichever pair it opens."""
    out = [circle(x, y + 3, r, INK, 0, extra='opacity="0.3"'),
           circle(x, y, r, svg.rgrad(None, None, stops=[(0, "#d9c8ff"), (1, "#8a63d2")]), 3.5),
           circle(x, y, r - 5, "none", 1.6, "#ffffff", extra='stroke-dasharray="3 4" opacity="0.7"'),
           gloss(x - r * 0.38, y - r * 0.45, r * 0.32, r * 0.16, 0.55),
           text(x, y + r * 0.42, "?", r * 1.15, CREAM, INK, 3.5)]
    return "".join(out)


def unlock_svg():
    """"New skins unlocked", drawn 80 points lower than the screen; its
    content sits in the upper part, clear of the quote and the next button.
    A world opens a pair of skins: two wrapped ones stand for them."""
    def body(svg):
        out = [rrect(22, 22, 276, 136, 22, INK, 0, extra='opacity="0.35" transform="translate(0 5)"'),
               rrect(22, 22, 276, 136, 22, svg.vgrad("#fffaf0", "#f3e3c2"), 4)]
        # ribbon
        out.append(path("M8,40 L312,40 L300,58 L312,76 L8,76 L20,58 Z", svg.soft("#8a63d2"), 3.5))
        out.append(text(160, 66, "New skins unlocked!", 21, CREAM, INK, 4.5))
        for x in (124, 196):
            out.append(mystery_skin(svg, x, 108, 19))
        out.append(text(160, 150, "Pick one in Options", 13, INK, None, 0))
        for x, y, r in ((60, 104, 6), (262, 100, 7), (160, 96, 5), (86, 124, 3.5), (236, 124, 3.5)):
            out.append(poly(star_points(x, y, r, r * 0.4, 4), "#ffd23f", 1.6))
        return "".join(out)
    return layer(body)


IMAGES = {
    "Images/sMenuBtn.png": menu_small_svg,
    "Images/sReplayBtn.png": replay_small_svg,
    "Images/levelsBtn.png": lambda: menu_button_svg("Levels", "#ff8a3d", icon_grid),
    "Images/startBtn.png": lambda: menu_button_svg("Play", "#44b85a", icon_play),
    "Images/aboutBtn.png": lambda: menu_button_svg("About", "#3d9ee0", icon_info),
    "Images/optionsBtn.png": lambda: menu_button_svg("Options", "#8a63d2", icon_gear),
    "Images/nextBtn.png": next_svg,
    "Images/lvlImages/bar/ratingYesBtn.png": lambda: answer_svg(RATE_YES, "Sure!", "#44b85a"),
    "Images/lvlImages/bar/ratingNoBtn.png": lambda: answer_svg(RATE_NO, "Not now", "#9a8fa8"),
    "Images/lvlImages/bar/askRating.png": ask_svg,
    "Images/lvlImages/bar/wobiUnlockTxt.png": unlock_svg,
}
