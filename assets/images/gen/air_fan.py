"""Level 35's art: the cloud column beside the carrier's shaft and the
walk over to the flower, the outline the dotted platform's sensor is traced
from, and the fan with its stream (a two-frame sheet).

The cloud is drawn by the Air world's own cloud brush, so it matches the
world's other paths.
"""

import air
from wobi_svg import INK, WORLDS, Svg, circle, ellipse, rrect, path, group, lighten, darken, n

PAL = WORLDS[4]

# Up beside the shaft the carrier climbs, then along the top to the flower.
# Screen points; the picture stands 100 above the screen centre.
air.CLOUD_PATHS[35] = [
    ([(268, 345), (270, 250), (266, 150), (252, 84), (214, 54), (160, 44), (111, 40)], 64),
]
air.CLOUD_RAISE[35] = 100

FAN_W, FAN_H = 310, 56


def dotted_platform_outline_svg(w=120, h=22):
    svg = Svg(w, h)
    svg.add(rrect(1, 2, w - 2, h - 4, (h - 4) / 2.0, "#000000", 0))
    return svg.render()


def fan_frame(x0, phase):
    """One 310 x 56 frame: the fan's hub at the left end, its stream fanning out to the right."""
    cy = FAN_H / 2.0
    out = []
    # the stream: a pale wedge with drifting gust lines
    out.append(path("M%s %s L%s 1 L%s %s Z" % (n(x0 + 30), n(cy - 12), n(x0 + FAN_W - 1), n(x0 + FAN_W - 1),
                                               n(FAN_H - 1)) + " M%s %s L%s %s Z" % (n(x0 + 30), n(cy + 12),
                                                                                     n(x0 + FAN_W - 1),
                                                                                     n(FAN_H - 1)),
                    PAL["paper"], 0, extra='opacity="0.35"'))
    out.append(path("M%s %s L%s 2 L%s %s L%s %s Z" % (n(x0 + 30), n(cy - 12), n(x0 + FAN_W - 2), n(x0 + FAN_W - 2),
                                                      n(FAN_H - 2), n(x0 + 30), n(cy + 12)),
                    PAL["paper"], 0, extra='opacity="0.3"'))
    for k, dy in enumerate((-14, -5, 4, 13)):
        start = 50 + ((k * 37 + phase * 24) % 70)
        for s in range(3):
            xa = x0 + start + s * 85
            if xa + 40 > x0 + FAN_W:
                break
            spread = (xa - x0) / float(FAN_W)
            y = cy + dy * (0.6 + spread)
            out.append(path("M%s %s q%s %s %s 0" % (n(xa), n(y), n(20), n(-4 if k % 2 else 4), n(40)),
                            "none", 2, PAL["deep"], 'opacity="0.55"'))
    # the hub and its blades, seen edge on
    out.append(rrect(x0 + 2, cy - 14, 14, 28, 5, darken(air.METAL, 0.15), 2.5))
    blade = 22 if phase == 0 else 10
    out.append(ellipse(x0 + 22, cy - blade / 2.0, 5, blade / 2.0, lighten(PAL["mid"], 0.2), 2))
    out.append(ellipse(x0 + 22, cy + blade / 2.0, 5, blade / 2.0, lighten(PAL["mid"], 0.2), 2))
    out.append(circle(x0 + 20, cy, 5, air.METAL, 2.5))
    out.append(circle(x0 + 20, cy, 1.8, INK, 0))
    return group(out)


def fan_sheet_svg():
    svg = Svg(2 * FAN_W, FAN_H)
    svg.add(fan_frame(0, 0) + fan_frame(FAN_W, 1))
    return svg.render()


IMAGES = {
    "Images/lvlImages/lvl35.png": lambda: air.cloud_path_svg(35),
    "Images/lvlImages/lvl35UL.png": lambda: air.cloud_outline_svg(35),
    "Images/lvlImages/bar/Air/dottedPlatformUL.png": dotted_platform_outline_svg,
    "Images/lvlImages/bar/Air/fan.png": fan_sheet_svg,
}
