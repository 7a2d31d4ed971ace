"""The Fire world's boss art: the Drunken King's crown, worn askew with a
goblet tucked in its band."""

from wobi_svg import Svg, circle, ellipse, path, gloss, darken

IMAGES = {}


def hat_svg():
    """A tall royal crown tipped to one side, a ruby at its brow and a
    goblet hooked in the fur band."""
    svg = Svg(124, 83)
    gold = svg.soft("#f0a92a")
    fur = svg.soft("#f6efe4")
    velvet = svg.soft("#a3162c")
    out = [
        '<g transform="rotate(-12 62 50)">',
        # velvet cap inside the crown
        path("M30,56 Q62,8 94,56 Z", velvet, 2.4),
        # crown with five points
        path("M24,62 L20,22 L36,40 L48,12 L62,36 L76,12 L88,40 L104,22 L100,62 Q62,54 24,62 Z", gold, 2.8),
        circle(20, 21, 4, gold, 2),
        circle(48, 11, 4, gold, 2),
        circle(76, 11, 4, gold, 2),
        circle(104, 21, 4, gold, 2),
        ellipse(62, 47, 5.5, 6.5, svg.soft("#e8323c"), 2),
        circle(40, 52, 3, svg.soft("#3fa0e8"), 1.6),
        circle(84, 52, 3, svg.soft("#3fa0e8"), 1.6),
        # fur band with its spots
        path("M18,60 Q62,50 106,60 L106,72 Q62,62 18,72 Z", fur, 2.6),
        circle(34, 64, 1.8, "#2a2230", 0),
        circle(58, 61, 1.8, "#2a2230", 0),
        circle(82, 62, 1.8, "#2a2230", 0),
        gloss(44, 30, 7, 2.5, 0.45, -40),
        '</g>',
        # the goblet hanging off the brim, a drop spilling from it
        path("M100,58 L116,58 Q115,70 108,72 L108,78 L113,80 L103,80 L108,78 L108,72 Q101,70 100,58 Z",
             svg.soft("#c9ccd4"), 2),
        ellipse(108, 59, 8, 2.4, svg.soft(darken("#a3162c", 0.1)), 1.4),
        ellipse(117, 66, 1.8, 2.6, "#c21d3a", 0),
    ]
    svg.add("".join(out))
    return svg.render()


IMAGES["Images/lvlImages/bar/Fire/hat.png"] = hat_svg
