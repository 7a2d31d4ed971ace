"""Shared level props: the lever and its base, the boss-arena frame and the
spotlight of the dark world.
"""

import math

from wobi_svg import INK, Svg, arena_edges, circle, ellipse, path, poly, rrect, line, gloss, group, lighten, darken, n


def lever_svg():
    """Lever stick, 11 x 46; it turns about the middle of its foot."""
    svg = Svg(11, 46)
    svg.add(rrect(3.5, 9, 4, 36, 2, svg.hgrad("#dfe6ec", "#8d98a5"), 1.5))
    svg.add(circle(5.5, 6, 4.6, svg.rgrad(None, None, cx=0.35, cy=0.35, r=0.7,
                                          stops=[(0, "#ff9a8a"), (0.6, "#e8453c"), (1, "#a82a22")]), 1.6))
    svg.add(circle(4.2, 4.6, 1.3, "#ffffff", 0, extra='opacity="0.7"'))
    return svg.render()


def lever_base_svg():
    """Lever base, 38 x 25: a riveted dome the stick stands in."""
    svg = Svg(38, 25)
    svg.add(path("M3,23 L3,18 Q3,4 19,4 Q35,4 35,18 L35,23 Z", svg.soft("#7c8895"), 2.2))
    svg.add(rrect(1.5, 19, 35, 5, 2, svg.soft("#59646f"), 1.8))
    svg.add(ellipse(19, 6.5, 5, 2.2, INK, 0))
    for x in (9, 29):
        svg.add(circle(x, 14, 1.8, "#c9d0d8", 1.0))
    svg.add(gloss(12, 9, 6, 2, 0.45, -15))
    return svg.render()


def boss_frame_svg():
    """The boss arena's frame. Its lethal walls lie beyond the screen edges
    (50 points out at the sides, 100 above and below), so nothing deadly is
    drawn on screen: a glow deepens towards each edge, and chevrons in it
    point out at the walls. The middle stays clear; the level draws it faint."""
    svg = Svg(320, 480)
    svg.add(arena_edges(svg, 320, 480, "#b0304e", "#ffd0da"))
    return svg.render()


def spotlight_svg():
    """The dark world's spotlight: a soft light disc on black. The level
    parks it off screen, so the lit part stays well inside 140 points."""
    svg = Svg(280, 280)
    light = svg.rgrad(None, None, stops=[(0, "#ffffff"), (0.45, "#ffffff"), (0.7, "#9a9a9a"), (0.85, "#333333"),
                                         (1, "#000000")])
    svg.add('<rect width="280" height="280" fill="#000000"/>')
    svg.add(circle(140, 140, 120, light, 0))
    return svg.render()


IMAGES = {
    "Images/lvlImages/bar/switch.png": lever_svg,
    "Images/lvlImages/bar/switchBase.png": lever_base_svg,
    "Images/lvlImages/bosslvl.png": boss_frame_svg,
    "Images/lvlImages/bar/Maskb.png": spotlight_svg,
}
