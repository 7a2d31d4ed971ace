"""The eight worlds' landscapes, drawn on a 320 x 480 stage.

Backgrounds sit under the path pictures, so they stay calm: soft outlines in
a deeper tone of each shape's own colour instead of the ink, and the busy
parts kept to the edges. The same drawings fill the world tiles and the
title cards.
"""

import math

from wobi_svg import (INK, WORLDS, Rng, circle, ellipse, path, poly, line, group, rrect, text,
                      smooth_closed, smooth_open, ridge, blob_path, star_points, lighten, darken, mix, n)

W, H = 320, 480


def soft_line(c):
    return darken(c, 0.25)


def hill(svg, pts, color, bottom=H + 10, sw=2.5):
    return path(ridge(pts, bottom, W), svg.vgrad(lighten(color, 0.12), darken(color, 0.06)), sw, soft_line(color))


def vignette(svg, strength=0.28):
    g = svg.rgrad(None, None, cx=0.5, cy=0.45, r=0.75, stops=[(0.55, "#000000", 0), (1, "#000000", strength)])
    return '<rect x="0" y="0" width="%d" height="%d" fill="%s"/>' % (W, H, g)


def sky(svg, top, bottom):
    return '<rect x="-2" y="-2" width="%d" height="%d" fill="%s"/>' % (W + 4, H + 4, svg.vgrad(top, bottom))


def noise_layer(svg, freq, seed, rgb, a_scale, a_bias, octaves=3):
    f = svg.noise(freq, octaves, seed, rgb, a_scale, a_bias)
    return '<rect x="0" y="0" width="%d" height="%d" filter="%s"/>' % (W, H, f)


def cactus(x, y, s, color, sw=2.2):
    """Saguaro standing at (x, y) (its foot), s = height scale."""
    c = soft_line(color)
    body = rrect(x - 6 * s, y - 60 * s, 12 * s, 60 * s, 6 * s, color, sw, c)
    arm1 = path("M%s,%s q-12,0 -12,-12 l0,-12" % (n(x - 5 * s), n(y - 26 * s)), "none", 8 * s + sw * 2, c) + \
        path("M%s,%s q-12,0 -12,-12 l0,-12" % (n(x - 5 * s), n(y - 26 * s)), "none", 8 * s, color)
    arm2 = path("M%s,%s q11,0 11,-10 l0,-16" % (n(x + 5 * s), n(y - 36 * s)), "none", 8 * s + sw * 2, c) + \
        path("M%s,%s q11,0 11,-10 l0,-16" % (n(x + 5 * s), n(y - 36 * s)), "none", 8 * s, color)
    return arm1 + arm2 + body


def cloud(cx, cy, s, fill="#ffffff", stroke="#b9dcf2", sw=2.5, opacity=1.0):
    parts = [(-22, 4, 14), (-6, -6, 18), (14, -2, 15), (28, 6, 11), (4, 8, 16)]
    blobs = "".join(circle(cx + dx * s, cy + dy * s, r * s, fill, sw, stroke) for dx, dy, r in parts)
    fills = "".join(circle(cx + dx * s, cy + dy * s, r * s - sw / 2, fill, 0) for dx, dy, r in parts)
    return group(blobs + fills, opacity=opacity)


def gear_d(cx, cy, r, teeth, depth=None):
    depth = depth or r * 0.18
    pts = []
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4)
        rr = r if (i % 4) in (1, 2) else r - depth
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    d = "M" + " L".join("%s,%s" % (n(x), n(y)) for x, y in pts) + " Z"
    return d


def gear(cx, cy, r, teeth, color, sw=2.5, hole=0.3):
    c = soft_line(color)
    return (path(gear_d(cx, cy, r, teeth), color, sw, c) +
            circle(cx, cy, r * 0.62, "none", sw * 0.8, c) + circle(cx, cy, r * hole, darken(color, 0.2), sw, c))


def tree(x, y, s, trunk, leaf, rng):
    c = soft_line(leaf)
    out = [rrect(x - 5 * s, y - 50 * s, 10 * s, 52 * s, 3 * s, trunk, 2, soft_line(trunk))]
    for dx, dy, r in ((0, -78, 26), (-18, -60, 20), (18, -60, 20), (0, -55, 22)):
        out.append(path(blob_path(x + dx * s, y + dy * s, r * s, rng, 8, 0.1), leaf, 2.2, c))
    out.append(ellipse(x - 8 * s, y - 86 * s, 8 * s, 5 * s, "#ffffff", 0, extra='opacity="0.18"'))
    return "".join(out)


def pine(x, y, s, color):
    c = soft_line(color)
    out = [rrect(x - 3 * s, y - 14 * s, 6 * s, 16 * s, 2, darken("#7a5433", 0.1), 1.6, "#5a3c22")]
    for k, (w, top) in enumerate(((28, -52), (22, -72), (15, -90))):
        out.append(poly([(x - w * s, y - 12 * s - k * 18 * s), (x, (top - 20) * s + y), (x + w * s, y - 12 * s - k * 18 * s)],
                        color, 2, c))
    return "".join(out)


# The eight worlds -----------------------------------------------------------

def desert(svg, rng):
    p = WORLDS[1]
    out = [sky(svg, "#fff1c9", "#f8d48f")]
    sun = svg.rgrad(None, None, stops=[(0, "#fffbe8", 1), (0.5, "#fff1b8", 0.9), (1, "#ffe39a", 0)])
    out.append(circle(240, 92, 70, sun, 0))
    out.append(circle(240, 92, 30, "#fff8dc", 2.5, "#f2c96e"))
    out.append(hill(svg, [(-10, 250), (60, 226), (140, 248), (220, 214), (330, 240)], "#f3d092"))
    out.append(group(cactus(262, 236, 0.45, "#9cbf77") + cactus(40, 245, 0.35, "#9cbf77"), opacity=0.8))
    out.append(hill(svg, [(-10, 320), (90, 292), (170, 318), (250, 288), (330, 304)], "#eebf72"))
    out.append(hill(svg, [(-10, 400), (70, 382), (160, 410), (260, 376), (330, 392)], "#e3a65a"))
    out.append(cactus(286, 404, 0.9, "#79ad58"))
    out.append(cactus(30, 470, 0.7, "#79ad58"))
    # wind ripples in the sand
    for k in range(9):
        x, y = rng.uniform(20, 280), rng.uniform(320, 470)
        out.append(path("M%s,%s q12,-5 24,0 q12,5 24,0" % (n(x), n(y)), "none", 1.6, "#c98a45",
                        extra='opacity="0.45"'))
    out.append(noise_layer(svg, 0.9, 7, "#8a5a2b", 0.7, -0.33, 2))
    return "".join(out)


def west(svg, rng):
    out = [sky(svg, "#fbd9b0", "#eea77a")]
    out.append(circle(80, 110, 34, "#fff0d0", 2.5, "#f2b07a"))
    mesa = "#c4603f"
    out.append(path("M-10,250 L30,250 L42,196 L110,196 L122,250 L200,250 L212,170 L296,170 L310,250 L330,250 L330,490 L-10,490 Z",
                    svg.vgrad(lighten(mesa, 0.15), mesa), 2.5, soft_line(mesa), extra='opacity="0.75"'))
    out.append(hill(svg, [(-10, 300), (80, 286), (170, 300), (260, 280), (330, 292)], "#d98a5a"))
    out.append(path("M-10,360 L60,360 L74,318 L150,318 L164,360 L330,360 L330,490 L-10,490 Z",
                    svg.vgrad("#b55437", "#9a4630"), 2.5, soft_line("#a34a33")))
    out.append(hill(svg, [(-10, 410), (100, 396), (200, 414), (330, 400)], "#cf7a4f"))
    out.append(cactus(250, 430, 0.8, "#6f9a52"))
    # tumbleweed
    tw = "".join(path("M%s,%s a14,14 0 1 1 1,0" % (n(60 + rng.uniform(-3, 3)), n(446 + rng.uniform(-3, 3))), "none",
                      1.6, "#8a5a33") for _ in range(5))
    out.append(group(tw, opacity=0.8))
    out.append(noise_layer(svg, 0.7, 11, "#6e2c20", 0.6, -0.3, 2))
    return "".join(out)


def industrial(svg, rng):
    out = [sky(svg, "#d5dbe1", "#9aa5b1")]
    far = "#aab3bd"
    # factory skyline
    sk = "M-10,300 L-10,210 L30,210 L30,160 L46,160 L46,210 L70,210 L70,180 L110,200 L110,180 L150,200 L150,150 L166,150 " \
         "L166,200 L200,200 L200,120 L218,120 L218,200 L250,200 L250,176 L290,176 L290,140 L304,140 L304,176 L330,176 L330,300 Z"
    out.append(path(sk, svg.vgrad(far, darken(far, 0.05)), 2.5, soft_line(far)))
    for x, y in ((38, 150), (158, 140), (209, 108), (297, 130)):
        for k in range(3):
            out.append(circle(x + k * 9 + 4, y - k * 14 - 6, 7 + k * 3, "#eef1f4", 0, extra='opacity="%s"' % n(0.7 - k * 0.18)))
    out.append(group(gear(70, 330, 60, 12, "#8d98a5") + gear(262, 380, 46, 10, "#8d98a5"), opacity=0.55))
    # steel floor plates with rivets
    plate = "#6d7884"
    out.append(rrect(-4, 420, 328, 70, 0, svg.vgrad(lighten(plate, 0.1), darken(plate, 0.1)), 2.5, soft_line(plate)))
    for x in range(0, 321, 64):
        out.append(line(x, 420, x, 480, 2, soft_line(plate)))
        for y in (430, 470):
            out.append(circle(x + 8, y, 2.4, lighten(plate, 0.3), 1, soft_line(plate)))
            out.append(circle(x + 56, y, 2.4, lighten(plate, 0.3), 1, soft_line(plate)))
    # hazard stripe along the floor's edge
    st = "".join(poly([(x, 412), (x + 12, 412), (x + 2, 424), (x - 10, 424)], "#3e4852", 0) for x in range(-8, 330, 24))
    out.append(rrect(-4, 412, 328, 12, 0, "#f2c230", 2, "#b8901c") + st)
    # pipes
    out.append(path("M-10,60 L120,60 Q136,60 136,76 L136,118", "none", 14, "#7c8895") +
               path("M-10,60 L120,60 Q136,60 136,76 L136,118", "none", 9, "#b4bdc7"))
    out.append(noise_layer(svg, 0.8, 5, "#363e47", 0.8, -0.32, 2))
    return "".join(out)


def air(svg, rng):
    out = [sky(svg, "#7cc6f2", "#dff3ff")]
    rays = "".join(poly([(300, -20), (300 - 400 * math.cos(a), -20 + 400 * math.sin(a)),
                         (300 - 400 * math.cos(a + 0.08), -20 + 400 * math.sin(a + 0.08))], "#ffffff", 0)
                   for a in (0.25, 0.55, 0.85, 1.15))
    out.append(group(rays, opacity=0.16))
    out.append(circle(290, 20, 44, "#fffbe0", 3, "#ffe38a"))
    for cx, cy, s, o in ((60, 110, 1.2, 0.9), (230, 190, 0.9, 0.85), (110, 300, 1.0, 0.9), (270, 360, 1.3, 0.95),
                         (40, 430, 1.1, 0.95), (180, 470, 1.4, 1)):
        out.append(cloud(cx, cy, s, opacity=o))
    for x, y in ((160, 80), (176, 90), (150, 94)):
        out.append(path("M%s,%s q4,-4 8,0 q4,-4 8,0" % (n(x), n(y)), "none", 1.8, "#4a7fa8", extra='opacity="0.6"'))
    return "".join(out)


def rocks(svg, rng):
    out = [sky(svg, "#2f2a40", "#15131c")]
    # cave walls: layered dark blobs at the edges
    for k in range(14):
        side = k % 2
        x = -20 + side * 360 + rng.uniform(-20, 20)
        y = rng.uniform(-20, 500)
        r = rng.uniform(50, 90)
        c = mix("#3b3550", "#241f30", rng.random())
        out.append(path(blob_path(x, y, r, rng, 9, 0.15), c, 2.5, "#14121a"))
    # stalactites and stalagmites
    for x in range(-10, 330, 34):
        hgt = rng.uniform(30, 80)
        out.append(poly([(x, -4), (x + 17, hgt), (x + 34, -4)], "#2a2539", 2.5, "#14121a"))
        hgt = rng.uniform(24, 60)
        out.append(poly([(x + 8, 484), (x + 22, 480 - hgt), (x + 38, 484)], "#262233", 2.5, "#14121a"))
    # glowing crystals
    for x, y, s in ((40, 410, 1), (286, 90, 0.8), (270, 440, 0.7), (30, 140, 0.6)):
        glow = svg.rgrad(None, None, stops=[(0, "#5fd6c9", 0.5), (1, "#5fd6c9", 0)])
        out.append(circle(x, y, 34 * s, glow, 0))
        for dx, hh, a in ((-7, 22, -20), (0, 30, 0), (8, 18, 25)):
            out.append(poly([(x + dx - 4 * s, y), (x + dx, y - hh * s), (x + dx + 4 * s, y)], "#7ae8dc", 1.6, "#2b8c84",
                            extra='transform="rotate(%s %s %s)"' % (n(a), n(x + dx), n(y))))
    out.append(noise_layer(svg, 0.6, 3, "#000000", 1.0, -0.35, 3))
    return "".join(out)


def woods(svg, rng):
    out = [sky(svg, "#e3f3c8", "#a9d486")]
    for k, x in enumerate(range(-20, 340, 46)):
        out.append(pine(x + rng.uniform(-8, 8), 250 + rng.uniform(-10, 10), 1.1, "#8cc070"))
    out.append(hill(svg, [(-10, 280), (90, 262), (200, 286), (330, 266)], "#8fc46e"))
    out.append(tree(30, 400, 1.5, "#8a5a33", "#5e9e48", rng))
    out.append(tree(292, 380, 1.3, "#8a5a33", "#5e9e48", rng))
    out.append(hill(svg, [(-10, 420), (100, 408), (220, 426), (330, 410)], "#6aa84f"))
    for k in range(18):
        x, y = rng.uniform(0, 320), rng.uniform(430, 478)
        out.append(path("M%s,%s q2,-8 0,-14 M%s,%s q4,-6 6,-11" % (n(x), n(y), n(x + 2), n(y)), "none", 1.6, "#3f7a3a"))
    for k in range(6):
        x, y = rng.uniform(60, 260), rng.uniform(300, 400)
        out.append(circle(x, y, 2.2, "#fff7a8", 0, extra='opacity="0.8"'))
    return "".join(out)


def academic(svg, rng):
    wood = "#b5793f"
    out = [rrect(-4, -4, 328, 488, 0, svg.vgrad(lighten(wood, 0.1), darken(wood, 0.1)), 0)]
    board = "#355a4a"
    out.append(rrect(12, 12, 296, 440, 8, svg.rgrad(None, None, cx=0.5, cy=0.4, r=0.8,
                                                     stops=[(0, lighten(board, 0.08)), (1, darken(board, 0.15))]), 3, "#6e4622"))
    # chalk scribbles, smudged
    chalk = "#e9efe6"
    notes = [(40, 60, "a² + b² = c²", 15), (180, 100, "F = m·a", 14), (40, 140, "E = mc²", 13), (190, 220, "π ≈ 3.14", 13),
             (46, 300, "∫ x dx = x²/2", 13), (170, 360, "v = s / t", 14), (40, 420, "1 + 1 = 2", 12)]
    sc = []
    for x, y, s, size in notes:
        sc.append(text(x, y, s, size, chalk, None, 0, weight="normal", anchor="start"))
    sc.append(circle(250, 300, 22, "none", 1.6, chalk) + line(228, 300, 272, 300, 1.2, chalk) + line(250, 278, 250, 322, 1.2, chalk))
    sc.append(poly([(70, 220), (130, 220), (70, 180)], "none", 1.6, chalk))
    sc.append(path("M200,170 q20,-30 40,0 t40,0", "none", 1.6, chalk))
    out.append(group("".join(sc), opacity=0.28))
    out.append(noise_layer(svg, 0.5, 9, "#ffffff", 0.5, -0.2, 3))
    # chalk tray
    out.append(rrect(6, 450, 308, 16, 4, svg.vgrad("#c98e52", "#8a5a2e"), 2.5, "#6e4622"))
    out.append(rrect(60, 444, 26, 7, 3, "#ffffff", 1.5, "#b8b8b8") + rrect(100, 445, 18, 6, 3, "#ffe38a", 1.5, "#c0a040"))
    return "".join(out)


def fire(svg, rng):
    out = [sky(svg, "#5a1a12", "#e0541e")]
    out.append(path("M60,300 L130,140 Q160,126 190,140 L260,300 Z", svg.vgrad("#6b2418", "#3a1410"), 2.5, "#2a0e0a"))
    out.append(path("M130,140 Q160,126 190,140 L180,170 Q160,160 140,170 Z", "#ff8a2a", 0))
    for k in range(5):
        out.append(circle(140 + k * 10 + rng.uniform(-4, 4), 110 - k * 16, 10 + k * 5, "#6b3a33", 0,
                          extra='opacity="%s"' % n(0.5 - k * 0.08)))
    out.append(hill(svg, [(-10, 330), (70, 300), (160, 330), (250, 296), (330, 320)], "#4a1710"))
    lava = svg.vgrad("#ffd36a", "#f06a22")
    out.append(path(ridge([(-10, 420), (80, 410), (170, 428), (250, 412), (330, 420)], 500, W), lava, 2.5, "#b22a17"))
    out.append(hill(svg, [(-10, 446), (60, 436), (150, 452), (240, 438), (330, 448)], "#3a1410"))
    for k in range(24):
        x, y = rng.uniform(0, 320), rng.uniform(20, 420)
        out.append(circle(x, y, rng.uniform(0.8, 2.4), "#ffc24a", 0, extra='opacity="%s"' % n(rng.uniform(0.4, 0.9))))
    out.append(noise_layer(svg, 0.8, 13, "#2a0a06", 0.8, -0.3, 2))
    return "".join(out)


DRAW = {1: desert, 2: west, 3: industrial, 4: air, 5: rocks, 6: woods, 7: academic, 8: fire}


def world_scene(svg, k, seed=0):
    """World k's landscape on the 320 x 480 stage."""
    return DRAW[k](svg, Rng(100 + k + seed))
