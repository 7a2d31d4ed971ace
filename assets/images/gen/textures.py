"""Overlay textures under Images/lvlRand/: see-through grain, ripples, cracks
and leaves that a level lays over its background at low alpha.
"""

import math

from wobi_svg import Svg, Rng, circle, ellipse, path, line, poly, group, star_points, smooth_open, n

W, H = 320, 480


def grain(svg, c, rng, freq=0.9, scale=1.1, bias=-0.35):
    f = svg.noise(freq, 2, rng.randint(1, 999), c, scale, bias)
    return '<rect width="%d" height="%d" filter="%s"/>' % (W, H, f)


def clouds(svg, c, rng, freq=0.012, scale=1.6, bias=-0.55):
    f = svg.noise(freq, 4, rng.randint(1, 999), c, scale, bias)
    return '<rect width="%d" height="%d" filter="%s"/>' % (W, H, f)


def ripples(svg, c, rng):
    out = []
    for y in range(-10, H + 20, 14):
        pts = [(x, y + 5 * math.sin(x / 38.0 + y * 0.3) + rng.uniform(-2, 2)) for x in range(-20, W + 41, 40)]
        out.append(path(smooth_open(pts), "none", rng.uniform(1.0, 2.2), c, extra='opacity="%s"' % n(rng.uniform(0.2, 0.55))))
    return "".join(out)


def cracks(svg, c, rng, count=14):
    out = []
    for _ in range(count):
        x, y = rng.uniform(0, W), rng.uniform(0, H)
        a = rng.uniform(0, 2 * math.pi)
        pts = [(x, y)]
        for _ in range(rng.randint(4, 8)):
            a += rng.uniform(-0.7, 0.7)
            step = rng.uniform(10, 26)
            x, y = x + step * math.cos(a), y + step * math.sin(a)
            pts.append((x, y))
            if rng.random() < 0.3:
                b = a + rng.choice((-1, 1)) * rng.uniform(0.6, 1.2)
                out.append(line(x, y, x + 14 * math.cos(b), y + 14 * math.sin(b), 1.2, c))
        out.append(path("M" + " L".join("%s,%s" % (n(px), n(py)) for px, py in pts), "none", rng.uniform(1.4, 2.4), c))
    return "".join(out)


def speckles(svg, c, rng, count=260, rmax=2.2):
    return "".join(circle(rng.uniform(0, W), rng.uniform(0, H), rng.uniform(0.5, rmax), c, 0,
                          extra='opacity="%s"' % n(rng.uniform(0.3, 1))) for _ in range(count))


def streaks(svg, c, rng, angle=-12, count=60):
    out = []
    for _ in range(count):
        x, y = rng.uniform(-40, W), rng.uniform(0, H)
        length = rng.uniform(30, 110)
        a = math.radians(angle)
        out.append(line(x, y, x + length * math.cos(a), y + length * math.sin(a), rng.uniform(0.8, 2.2), c,
                        extra='opacity="%s"' % n(rng.uniform(0.3, 0.9))))
    return "".join(out)


def wood(svg, c, rng):
    out = []
    for k in range(22):
        x = -10 + k * 16 + rng.uniform(-3, 3)
        pts = [(x + 6 * math.sin(y / 60.0 + k) + rng.uniform(-1.5, 1.5), y) for y in range(-20, H + 41, 40)]
        out.append(path(smooth_open(pts), "none", rng.uniform(1, 2.4), c, extra='opacity="%s"' % n(rng.uniform(0.4, 0.9))))
    for _ in range(4):
        x, y = rng.uniform(30, 290), rng.uniform(40, 440)
        for r in (4, 8, 12):
            out.append(ellipse(x, y, r * 0.6, r * 1.6, "none", 1.4, c))
    return "".join(out)


def dapple(svg, c, rng, count=26):
    out = []
    for _ in range(count):
        x, y, r = rng.uniform(0, W), rng.uniform(0, H), rng.uniform(12, 44)
        g = svg.rgrad(None, None, stops=[(0, c, 0.8), (1, c, 0)])
        out.append(circle(x, y, r, g, 0))
    return "".join(out)


def leaves(svg, c, rng, count=40):
    out = []
    for _ in range(count):
        x, y, s, a = rng.uniform(0, W), rng.uniform(0, H), rng.uniform(0.6, 1.4), rng.uniform(0, 360)
        d = "M0,-12 Q8,-4 0,12 Q-8,-4 0,-12 Z"
        out.append(path(d, c, 0, extra='opacity="%s" transform="translate(%s %s) rotate(%s) scale(%s)"' % (
            n(rng.uniform(0.4, 0.9)), n(x), n(y), n(a), n(s))))
        out.append(line(x, y, x, y, 0))
    return "".join(out)


def sparkles(svg, c, rng, count=40):
    return "".join(poly(star_points(rng.uniform(0, W), rng.uniform(0, H), r, r * 0.3, 4), c, 0,
                        extra='opacity="%s"' % n(rng.uniform(0.4, 1)))
                   for r in [rng.uniform(2, 6) for _ in range(count)])


def drips(svg, c, rng, count=34):
    out = []
    for _ in range(count):
        x, top, length = rng.uniform(0, W), rng.uniform(-20, 200), rng.uniform(40, 260)
        out.append(line(x, top, x, top + length, rng.uniform(1, 3), c, extra='opacity="%s"' % n(rng.uniform(0.3, 0.8))))
        out.append(circle(x, top + length + 3, rng.uniform(1.5, 3), c, 0))
    return "".join(out)


def holes(svg, c, rng, count=9):
    out = []
    for _ in range(count):
        x, y = rng.uniform(20, 300), rng.uniform(20, 460)
        out.append(circle(x, y, 3.5, c, 0))
        for k in range(5):
            a = rng.uniform(0, 2 * math.pi)
            out.append(line(x, y, x + 9 * math.cos(a), y + 9 * math.sin(a), 1, c))
    return "".join(out)


# folder, letter -> (colour, [layers])
SETS = {
    "Desert": ("#7a4a1e", {"a": [ripples, grain], "b": [grain, clouds], "c": [cracks], "d": [speckles, grain],
                           "e": [streaks], "f": [clouds, ripples]}),
    "West": ("#5a2418", {"a": [wood], "b": [grain, clouds], "c": [streaks, cracks], "d": [clouds, speckles],
                         "e": [speckles, grain], "f": [cracks, grain], "g": [holes, grain]}),
    "Air": ("#ffffff", {"a": [clouds], "b": [streaks], "c": [dapple], "d": [sparkles, clouds], "e": [grain, dapple]}),
    "Cave": ("#08070c", {"a": [clouds, grain], "b": [cracks, clouds], "c": [grain, speckles], "d": [drips, clouds]}),
    "Woods": ("#1f4424", {"b": [leaves], "c": [dapple, grain], "d": [grain, clouds], "e": [streaks, leaves],
                          "f": [speckles, dapple], "g": [wood, leaves]}),
}


def texture_svg(folder, letter):
    c, lay = SETS[folder]
    lay = lay[letter]
    svg = Svg(W, H)
    rng = Rng(hash_name(folder + letter))
    for f in lay:
        svg.add(f(svg, c, rng))
    return svg.render()


def hash_name(s):
    h = 7
    for ch in s:
        h = (h * 31 + ord(ch)) & 0xFFFFFF
    return h


IMAGES = {}
for _folder, (_c, _lay) in SETS.items():
    for _letter in _lay:
        IMAGES["Images/lvlRand/%s/%s.png" % (_folder, _letter)] = (lambda f=_folder, l=_letter: texture_svg(f, l))
